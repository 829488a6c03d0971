// SPDX-License-Identifier: GPL-3.0-or-later
// The browser binding's page side: the elements that show the model's windows
// and controls, made and changed by the WebAssembly (Brivanto.dom, called from
// platform/web/Dom.cpp), and every user action sent back to it by the id it
// gave the element. Brivanto.host holds what a desktop would do: storage,
// downloads, the notes panel, the end of a program.
'use strict';

var Brivanto = (function () {
  const KIND = { box: 1, label: 2, button: 3, text: 4, scroll: 5 };
  const MOUSE_DOWN = 0, MOUSE_MOVE = 1;
  const TICK_LATE = 2; // intervals a timer may fall behind before it skips instead of catching up

  let M = null;           // the WebAssembly module
  let root = null;        // where the windows live
  const controls = new Map();  // id -> { el, kind, windowId, ... }
  const windows = new Map();   // id -> { panel, menubar, client, ... }
  const menus = new Map();     // id -> { button, list, parentId, windowId, ... }
  const timers = new Map();    // id -> { interval, enabled, due }
  let zTop = 10;
  let framePending = false;
  let clipboard = '';

  // ---- helpers ------------------------------------------------------------

  function css(rgb) {
    return '#' + (rgb >>> 0).toString(16).padStart(6, '0');
  }

  // A caption with "&" before its access letter: the text shown, the letter
  // underlined; "&&" is an ampersand.
  function mnemonic(caption) {
    let text = '', key = '', at = -1;
    for (let i = 0; i < caption.length; i++) {
      const c = caption[i];
      if (c === '&' && i + 1 < caption.length) {
        i++;
        if (caption[i] !== '&' && at < 0) { at = text.length; key = caption[i].toLowerCase(); }
        text += caption[i];
      } else {
        text += c;
      }
    }
    return { text, key, at };
  }

  function fillMnemonic(el, caption) {
    const m = mnemonic(caption);
    el.textContent = '';
    if (m.at < 0) { el.textContent = m.text; return m; }
    el.append(m.text.slice(0, m.at));
    const u = document.createElement('u');
    u.textContent = m.text[m.at];
    el.append(u, m.text.slice(m.at + 1));
    return m;
  }

  // The families the programs name, as the page's embedded fonts.
  function family(name) {
    if (name === 'Monotype Corsiva') return '"Brivanto Chancery", "Brivanto Sans", serif';
    if (name === 'Wingdings') return '"Brivanto Symbols", "Brivanto Sans", sans-serif';
    return '"Brivanto Sans", sans-serif';
  }

  // The colours come finished from the program's side: the text as it reads
  // on what lies behind it, and a disabled button paler than its colour with a
  // grey caption that still reads on it (4.5:1) and a dashed border (the
  // stylesheet's).
  function recolour(c) {
    c.el.style.color = css(c.fore);
    if (c.kind === KIND.button) {
      c.el.style.setProperty('--bv-pale', css(c.pale));
      c.el.style.setProperty('--bv-dimmed', css(c.dimmed));
    }
  }

  function call(name, ...args) {
    if (!M) return;
    if (PUPIL_ACTIONS.has(name) && !(name === 'brivanto_mouse' && args[1] === MOUSE_MOVE)) experimentTouched();
    M['_' + name](...args);
  }

  // A reload or a closed tab in the middle of an experiment asks first; one
  // where the pupil has not done anything in the simulator yet does not.
  const PUPIL_ACTIONS = new Set(['brivanto_click', 'brivanto_menu', 'brivanto_scroll', 'brivanto_text', 'brivanto_mouse']);
  let simulatorOn = false, experimentBegun = false;
  function experimentTouched() { if (simulatorOn) experimentBegun = true; }
  function askBeforeLeaving(e) {
    if (!experimentBegun) return;
    e.preventDefault();
    e.returnValue = '';
  }

  function pointIn(el, e) {
    const r = el.getBoundingClientRect();
    return [e.clientX - r.left, e.clientY - r.top];
  }

  function buttonOf(e) {
    // The model's buttons: 1 left, 2 right, 4 middle.
    if (e.pointerType === 'touch' || e.button === 0) return 1;
    return e.button === 2 ? 2 : e.button === 1 ? 4 : 1;
  }

  // ---- windows ------------------------------------------------------------

  function windowOf(id) { return windows.get(id); }

  function closeMenus() {
    for (const m of menus.values()) {
      if (m.list && !m.list.hidden) {
        m.list.hidden = true;
        if (m.button) m.button.setAttribute('aria-expanded', 'false');
      }
    }
    for (const w of windows.values()) if (w.menubar.classList.contains('bv-unfolded')) setUnfolded(w, false);
  }

  // ---- a menu bar folded behind one button ----------------------------------------

  // A bar whose menus do not fit across its window (a phone, a narrow tablet)
  // shows one button, "Menú", that opens them as a column.
  function fitMenuBar(w) {
    if (!w || w.fitPending) return;
    w.fitPending = true;
    requestAnimationFrame(() => {
      w.fitPending = false;
      if (w.menubar.hidden || w.panel.hidden) return;
      const bar = w.menubar;
      const wasFolded = bar.classList.contains('bv-folded');
      bar.classList.remove('bv-folded');
      let needed = 0;
      for (const wrap of w.barItems.children) if (!wrap.hidden) needed += wrap.getBoundingClientRect().width;
      const folded = needed > bar.clientWidth + 0.5;
      bar.classList.toggle('bv-folded', folded);
      w.fold.hidden = !folded;
      if (!folded && wasFolded) setUnfolded(w, false);
      barTabStop(w.id);
    });
  }

  function setUnfolded(w, open) {
    w.menubar.classList.toggle('bv-unfolded', open);
    w.fold.setAttribute('aria-expanded', String(open));
    if (open) {
      const first = [...menus.values()].find((m) => m.windowId === w.id && m.parentId === 0 && !m.wrap.hidden && m.caption !== '-' && m.enabled);
      if (first) first.button.focus();
    } else {
      for (const m of menus.values())
        if (m.windowId === w.id && m.list && !m.list.hidden) { m.list.hidden = true; m.button.setAttribute('aria-expanded', 'false'); }
    }
  }

  function folded(w) { return w.menubar.classList.contains('bv-folded'); }

  function frontWindow() {
    let best = null;
    for (const w of windows.values())
      if (!w.panel.hidden && (!best || Number(w.panel.style.zIndex) > Number(best.panel.style.zIndex))) best = w;
    return best;
  }

  // A box's canvas at its size in device pixels, shown at its size in CSS pixels.
  function sizeCanvas(c, width, height, cssWidth, cssHeight) {
    if (c.canvas.width !== width || c.canvas.height !== height) {
      c.canvas.width = width;
      c.canvas.height = height;
    }
    const s = c.canvas.style;
    if (s.width !== cssWidth + 'px') s.width = cssWidth + 'px';
    if (s.height !== cssHeight + 'px') s.height = cssHeight + 'px';
  }

  const dom = {
    viewportWidth() { return root.clientWidth || window.innerWidth; },
    viewportHeight() { return root.clientHeight || window.innerHeight; },
    pixelRatio() { return window.devicePixelRatio || 1; },

    createWindow(id, name, maximized, closable) {
      const panel = document.createElement('section');
      panel.className = 'bv-window' + (maximized ? ' bv-maximized' : '');
      panel.dataset.name = name;
      panel.hidden = true;
      const bar = document.createElement('div');
      bar.className = 'bv-titlebar';
      const title = document.createElement('h1');
      title.className = 'bv-title';
      bar.append(title);
      const menubar = document.createElement('nav');
      menubar.className = 'bv-menubar';
      menubar.hidden = true;
      // The bar's menus, and the one button they fold behind when they do
      // not fit across the window.
      const fold = document.createElement('button');
      fold.type = 'button';
      fold.className = 'bv-fold';
      fold.hidden = true;
      fold.textContent = 'Menú';
      fold.setAttribute('aria-haspopup', 'menu');
      fold.setAttribute('aria-expanded', 'false');
      const barItems = document.createElement('div');
      barItems.className = 'bv-baritems';
      barItems.setAttribute('role', 'menubar');
      menubar.append(fold, barItems);
      fold.addEventListener('click', (e) => { e.stopPropagation(); setUnfolded(windows.get(id), !menubar.classList.contains('bv-unfolded')); });
      if (closable) {
        const close = document.createElement('button');
        close.className = 'bv-close';
        close.type = 'button';
        close.textContent = '\u00d7';
        close.title = close.ariaLabel = 'Tanca';
        close.setAttribute('aria-label', 'Tanca');
        close.addEventListener('click', () => call('brivanto_close', id));
        bar.append(close);
      }
      const client = document.createElement('div');
      client.className = 'bv-client';
      client.addEventListener('pointermove', (e) => {
        if (e.target !== client) return;
        const [x, y] = pointIn(client, e);
        call('brivanto_mouse', id, MOUSE_MOVE, 0, x, y);
      });
      panel.append(bar, menubar, client);
      root.append(panel);
      windows.set(id, { id, panel, bar, title, menubar, fold, barItems, client, maximized, closable, picture: '', factor: 1, back: 0xc0c0c0 });
    },

    removeWindow(id) {
      const w = windows.get(id);
      if (!w) return;
      for (const [cid, c] of controls) if (c.windowId === id) controls.delete(cid);
      for (const [mid, m] of menus) if (m.windowId === id) menus.delete(mid);
      if (w.pictureUrl) URL.revokeObjectURL(w.pictureUrl);
      w.panel.remove();
      windows.delete(id);
    },

    setWindow(id, caption, back, picture, maximized) {
      const w = windowOf(id);
      w.maximized = maximized;
      w.panel.classList.toggle('bv-maximized', maximized);
      w.title.textContent = caption;
      w.panel.setAttribute('aria-label', caption || w.panel.dataset.name);
      w.client.style.backgroundColor = css(back);
      if (picture !== w.picture) {
        w.picture = picture;
        if (w.pictureUrl) URL.revokeObjectURL(w.pictureUrl);
        w.pictureUrl = '';
        w.pictureSize = null;
        if (picture) {
          try {
            const bytes = M.FS.readFile(picture);
            w.pictureUrl = URL.createObjectURL(new Blob([bytes], { type: picture.toLowerCase().endsWith('.png') ? 'image/png' : 'image/jpeg' }));
            const img = new Image();
            img.onload = () => { w.pictureSize = [img.naturalWidth, img.naturalHeight]; showPicture(w); };
            img.src = w.pictureUrl;
          } catch (e) { /* a missing picture shows the colour alone, as on the desktop */ }
        }
        showPicture(w);
      }
    },

    showWindow(id, shown, front) {
      const w = windowOf(id);
      w.panel.hidden = !shown;
      if (shown && front) {
        const wasFront = frontWindow() === w;
        w.panel.style.zIndex = String(++zTop);
        if (!wasFront) requestAnimationFrame(() => focusWindow(w));
      }
      if (!shown) closeMenus();
      document.title = (frontWindow() && frontWindow().title.textContent) || document.title;
    },

    placeWindow(id, x, y, width, height, menuHeight, factor) {
      const w = windowOf(id);
      setUiScale(w, menuHeight > 0 ? menuHeight / MENU_BAR_HEIGHT : factor >= MENUS_GROW_FROM ? factor : 1);
      const titleHeight = w.maximized ? 0 : w.bar.offsetHeight || 24;
      w.panel.style.left = x + 'px';
      // Its title bar above the place given, and the whole window inside the page.
      const below = (root.clientHeight || window.innerHeight) - (titleHeight + Math.max(0, menuHeight) + height);
      w.panel.style.top = Math.max(0, Math.min(y - titleHeight / 2, below)) + 'px';
      w.client.style.width = width + 'px';
      w.client.style.height = height + 'px';
      w.menubar.hidden = menuHeight <= 0;
      w.menubar.style.height = menuHeight + 'px';
      // The bar is as wide as the window, never wider: what does not fit folds.
      w.menubar.style.width = width + 'px';
      w.factor = factor;
      showPicture(w);
      fitMenuBar(w);
    },

    createControl(id, windowId, parentId, kind, name) {
      const parent = controls.has(parentId) ? controls.get(parentId).el : windowOf(windowId).client;
      let el;
      const c = { id, kind, windowId, parentId, name, fore: 0, pale: 0xe8e8e8, dimmed: 0x6d6d6d };
      switch (kind) {
        case KIND.box: {
          el = document.createElement('div');
          el.className = 'bv-box';
          const canvas = document.createElement('canvas');
          canvas.className = 'bv-canvas';
          canvas.setAttribute('role', 'img');
          canvas.setAttribute('aria-label', name);
          el.append(canvas);
          c.canvas = canvas;
          c.context = canvas.getContext('2d');
          canvas.addEventListener('pointerdown', (e) => {
            e.preventDefault();
            const [x, y] = pointIn(canvas, e);
            call('brivanto_mouse', id, MOUSE_DOWN, buttonOf(e), x, y);
          });
          canvas.addEventListener('pointermove', (e) => {
            const [x, y] = pointIn(canvas, e);
            call('brivanto_mouse', id, MOUSE_MOVE, e.buttons & 1 ? 1 : 0, x, y);
          });
          canvas.addEventListener('contextmenu', (e) => e.preventDefault());
          canvas.addEventListener('keydown', (e) => markerKey(c, e));
          canvas.addEventListener('focus', () => showMarker(c, true));
          canvas.addEventListener('blur', () => showMarker(c, false));
          break;
        }
        case KIND.label:
          el = document.createElement('div');
          el.className = 'bv-label';
          el.addEventListener('click', () => call('brivanto_click', id));
          el.addEventListener('pointermove', (e) => {
            const [x, y] = pointIn(el, e);
            call('brivanto_mouse', id, MOUSE_MOVE, 0, x, y);
          });
          break;
        case KIND.button:
          el = document.createElement('button');
          el.type = 'button';
          el.className = 'bv-button';
          el.addEventListener('click', () => { closeMenus(); call('brivanto_click', id); keepFocusAfter(el, windowId); });
          break;
        case KIND.text:
          el = makeTextBox(c, false);
          break;
        default:
          el = document.createElement('input');
          el.type = 'range';
          el.className = 'bv-scroll';
          el.min = '0';
          el.step = '1';
          el.addEventListener('input', () => call('brivanto_scroll', id, scrollValue(c)));
          el.addEventListener('keydown', (e) => scrollKey(c, e));
          break;
      }
      el.dataset.name = name;
      c.el = el;
      controls.set(id, c);
      parent.append(el);
    },

    setGeometry(id, x, y, width, height) {
      const c = controls.get(id);
      c.geometry = [x, y, width, height];
      placeControl(c);
      if (c.kind === KIND.button) c.el.style.setProperty('--bv-h', Math.max(24, Math.min(width, height)) + 'px');
      if (c.kind === KIND.scroll) {
        const vertical = height >= width;
        c.el.classList.toggle('bv-vertical', vertical);
      }
      if (c.kind === KIND.label || c.kind === KIND.button) fitTextLater(c);
    },

    setVisible(id, v) {
      const c = controls.get(id);
      c.el.hidden = !v;
      // Texts inside a box shown again are measured again.
      if (v) for (const x of controls.values()) if ((x.kind === KIND.label || x.kind === KIND.button) && c.el.contains(x.el)) fitTextLater(x);
    },

    setEnabled(id, v) {
      const c = controls.get(id);
      if ('disabled' in c.el && c.kind !== KIND.box && c.kind !== KIND.label) c.el.disabled = !v;
      c.el.classList.toggle('bv-disabled', !v);
      if (!v) c.el.setAttribute('aria-disabled', 'true'); else c.el.removeAttribute('aria-disabled');
    },

    setText(id, text, accessible, symbol) {
      const c = controls.get(id);
      if (c.kind === KIND.label || c.kind === KIND.button) fitTextLater(c);
      switch (c.kind) {
        case KIND.button: {
          const m = fillMnemonic(c.el, text);
          c.key = m.key;
          if (!m.text.trim() && accessible) c.el.setAttribute('aria-label', accessible);
          else c.el.removeAttribute('aria-label');
          showSymbol(c, m.text.trim() ? '' : symbol);
          break;
        }
        case KIND.label:
          c.el.textContent = text;
          // A label without text (a bar, a panel's frame) is named as a picture.
          if (!text.trim() && accessible) { c.el.setAttribute('role', 'img'); c.el.setAttribute('aria-label', accessible); }
          else { c.el.removeAttribute('role'); c.el.removeAttribute('aria-label'); }
          break;
        case KIND.text:
          if (c.el.value !== text) c.el.value = text;
          c.el.setAttribute('aria-label', accessible || c.name);
          break;
        case KIND.scroll:
          c.el.setAttribute('aria-label', accessible || c.name);
          break;
        case KIND.box:
          c.canvas.setAttribute('aria-label', accessible || c.name);
          break;
      }
    },

    setLook(id, back, fore, transparent, border, align, wrap, pale, dimmed) {
      const c = controls.get(id);
      const s = c.el.style;
      c.fore = fore;
      c.pale = pale;
      c.dimmed = dimmed;
      recolour(c);
      s.backgroundColor = transparent ? 'transparent' : css(back);
      s.borderStyle = border ? 'solid' : 'none';
      // A command button centres its caption, whatever the alignment says.
      s.textAlign = c.kind === KIND.button ? 'center' : ['left', 'right', 'center'][align] || 'left';
      c.el.classList.toggle('bv-nowrap', !wrap);
    },

    setFont(id, name, px, bold, italic) {
      const c = controls.get(id);
      const s = c.el.style;
      c.px = px;
      if (c.kind === KIND.label || c.kind === KIND.button) fitTextLater(c);
      s.fontFamily = family(name);
      s.fontSize = px + 'px';
      if (c.kind === KIND.text) readableArea(c);
      s.fontWeight = bold || name === 'Arial Black' ? 'bold' : 'normal';
      s.fontStyle = italic || name === 'Monotype Corsiva' ? 'italic' : 'normal';
    },

    setPointer(id, pointer) {
      controls.get(id).el.style.cursor = ['', 'wait', 'crosshair', 'pointer'][pointer] || '';
    },

    setTakesClicks(id) {
      const c = controls.get(id);
      c.canvas.tabIndex = 0;
      c.canvas.setAttribute('aria-keyshortcuts', 'ArrowUp ArrowDown ArrowLeft ArrowRight Enter');
    },

    setTabIndex(id, index) { controls.get(id).el.tabIndex = index; },

    setScrollBar(id, top, bottom, value, small, large) {
      const c = controls.get(id);
      c.top = top; c.bottom = bottom; c.small = small; c.large = large;
      c.el.max = String(Math.abs(bottom - top));
      c.el.value = String(Math.abs(value - top));
      c.el.setAttribute('aria-valuenow', String(value));
    },

    setTextBox(id, multiLine, scrollBar, locked) {
      const c = controls.get(id);
      const wantArea = !!multiLine;
      if ((c.el.tagName === 'TEXTAREA') !== wantArea) {
        const old = c.el;
        const el = makeTextBox(c, wantArea);
        el.style.cssText = old.style.cssText;
        el.value = old.value;
        el.className = old.className;
        el.dataset.name = c.name;
        el.tabIndex = old.tabIndex;
        old.replaceWith(el);
        c.el = el;
      }
      c.el.style.overflowY = scrollBar ? 'scroll' : 'auto';
      readableArea(c);
      // A locked box is there to read and copy from, as on the desktop.
      c.el.readOnly = !!locked;
    },

    paintCanvas(id, pixels, x, y, width, height, canvasWidth, canvasHeight, cssWidth, cssHeight) {
      const c = controls.get(id);
      if (!c) return;
      sizeCanvas(c, canvasWidth, canvasHeight, cssWidth, cssHeight);
      if (width > 0 && height > 0) c.context.putImageData(new ImageData(pixels, width, height), x, y);
      c.painted = (c.painted || 0) + 1;
    },

    // A piece of one opaque colour (a blank box, the calibration's larger
    // than the screen): filled, the same pixels as put, without a copy of them.
    fillCanvas(id, r, g, b, x, y, width, height, canvasWidth, canvasHeight, cssWidth, cssHeight) {
      const c = controls.get(id);
      if (!c) return;
      sizeCanvas(c, canvasWidth, canvasHeight, cssWidth, cssHeight);
      c.context.fillStyle = `rgb(${r}, ${g}, ${b})`;
      c.context.fillRect(x, y, width, height);
      c.painted = (c.painted || 0) + 1;
    },

    createMenuItem(id, windowId, parentId, hasSubmenu) {
      const w = windowOf(windowId);
      const m = { id, windowId, parentId, hasSubmenu, caption: '', key: '', enabled: true };
      const inBar = parentId === 0;
      const button = document.createElement('button');
      button.type = 'button';
      button.className = inBar ? 'bv-menutitle' : 'bv-menuitem';
      button.setAttribute('role', 'menuitem');
      button.tabIndex = -1;
      const label = document.createElement('span');
      label.className = 'bv-menulabel';
      const shortcut = document.createElement('span');
      shortcut.className = 'bv-shortcut';
      button.append(label, shortcut);
      m.button = button; m.label = label; m.shortcutEl = shortcut;
      if (hasSubmenu) {
        button.setAttribute('aria-haspopup', 'menu');
        button.setAttribute('aria-expanded', 'false');
        const list = document.createElement('div');
        list.className = 'bv-menu';
        list.setAttribute('role', 'menu');
        list.hidden = true;
        m.list = list;
      }
      button.addEventListener('click', (e) => {
        e.stopPropagation();
        if (!m.enabled) return;
        if (m.hasSubmenu) toggleMenu(m);
        else { closeMenus(); call('brivanto_menu', id); keepFocusAfter(null, 0); }
      });
      button.addEventListener('keydown', (e) => menuKey(m, e));
      button.addEventListener('pointerenter', () => {
        // Moving along an open menu bar opens the menu under the pointer.
        if (inBar && anyMenuOpen(windowId) && m.hasSubmenu && m.list.hidden) openMenu(m, false);
      });
      const wrap = document.createElement('div');
      wrap.className = inBar ? 'bv-menuwrap' : 'bv-itemwrap';
      wrap.append(button);
      if (m.list) wrap.append(m.list);
      m.wrap = wrap;
      if (inBar) w.barItems.append(wrap);
      else menus.get(parentId).list.append(wrap);
      menus.set(id, m);
    },

    setMenuItem(id, caption, enabled, checked, visible, shortcut) {
      const m = menus.get(id);
      m.caption = caption;
      m.enabled = enabled;
      m.shortcut = shortcut;
      const separator = caption === '-';
      m.wrap.classList.toggle('bv-separator', separator);
      if (separator) {
        m.button.hidden = true;
        m.wrap.setAttribute('role', 'separator');
      } else {
        m.button.hidden = false;
        const mn = fillMnemonic(m.label, caption);
        m.key = m.ownKey = mn.key;
      }
      m.wrap.hidden = !visible;
      m.button.setAttribute('aria-disabled', enabled ? 'false' : 'true');
      m.button.classList.toggle('bv-disabled', !enabled);
      if (m.parentId !== 0) {
        m.button.setAttribute('role', checked ? 'menuitemcheckbox' : 'menuitem');
        if (checked) m.button.setAttribute('aria-checked', 'true'); else m.button.removeAttribute('aria-checked');
        m.button.classList.toggle('bv-checked', checked);
      }
      m.shortcutEl.textContent = shortcut;
      if (m.parentId === 0) { giveFreeKeys(m.windowId); barTabStop(m.windowId); fitMenuBar(windowOf(m.windowId)); }
    },

    setTimer(id, interval, enabled) {
      const t = timers.get(id) || { due: 0 };
      const starting = enabled && !(t.enabled && t.interval === interval);
      t.interval = interval;
      t.enabled = enabled && interval > 0;
      if (starting) t.due = performance.now() + interval;
      timers.set(id, t);
      scheduleTimers();
    },

    removeTimer(id) { timers.delete(id); },

    messageBox(text, title) { showMessage(text, title); },

    setClipboard(text) {
      clipboard = text;
      try {
        if (navigator.clipboard && text) navigator.clipboard.writeText(text).catch(() => {});
      } catch (e) { /* the program's own copy is enough */ }
    },

    setBusy(pointer) { document.body.style.cursor = pointer === 1 ? 'wait' : ''; },

    requestFrame() {
      if (framePending) return;
      framePending = true;
      requestAnimationFrame(() => {
        framePending = false;
        call('brivanto_frame');
        Brivanto.frames++;
      });
    },
  };

  // ---- sizes of the page's own parts ---------------------------------------------

  // The page's menus, scroll bars' thumbs and panels grow with a window
  // shown much larger than its design (the binding's menu scale, read from
  // the height of the bar it gives): --bv-ui on the window, and on the page
  // the largest of the shown windows'.
  const MENU_BAR_HEIGHT = 26, MENUS_GROW_FROM = 1.5;
  function setUiScale(w, ui) {
    if (w.ui === ui) return;
    w.ui = ui;
    w.panel.style.setProperty('--bv-ui', String(ui));
    let most = 1;
    for (const x of windows.values()) if (!x.panel.hidden || x === w) most = Math.max(most, x.ui || 1);
    document.documentElement.style.setProperty('--bv-ui', String(most));
    for (const c of controls.values()) if (c.windowId === w.id && c.kind === KIND.scroll) placeControl(c);
  }

  // A control at its place; a scroll bar zoomed by the window's scale, so
  // that its thumb grows with it (its place given in zoomed pixels).
  function placeControl(c) {
    if (!c.geometry) return;
    const [x, y, width, height] = c.geometry;
    const z = c.kind === KIND.scroll ? (windows.get(c.windowId).ui || 1) : 1;
    const s = c.el.style;
    s.zoom = z === 1 ? '' : String(z);
    s.left = x / z + 'px';
    s.top = y / z + 'px';
    s.width = width / z + 'px';
    s.height = height / z + 'px';
  }

  // A label's or button's text, in the page's font, wider than the box the
  // program gives it is made smaller until it fits, whole (not under
  // FIT_SMALLEST of its size): for all that changed, once the event that
  // changed them is over and before the page is drawn.
  const FIT_SMALLEST = 0.6;
  const toFit = new Set();
  function fitTextLater(c) {
    if (!toFit.size) queueMicrotask(fitTexts);
    toFit.add(c);
  }
  function fitTexts() {
    // A text that fitted at its size and changed to one as long (a counter's
    // digits) in the same box and size is not measured again.
    const todo = [...toFit].filter((c) => c.px && fitKey(c) !== c.fitted);
    toFit.clear();
    for (const c of todo) c.el.style.fontSize = c.px + 'px';
    for (const c of todo) c.fitted = fitText(c) ? fitKey(c) : '';
  }
  function fitKey(c) {
    const s = c.el.style;
    return [c.el.textContent.length, c.px, s.fontFamily, s.fontWeight, s.fontStyle, c.geometry, c.el.hidden].join('|');
  }
  // True when the text fits at its own size.
  function fitText(c) {
    const el = c.el;
    if (!el.isConnected || el.offsetParent === null || !el.textContent) return false;
    let px = c.px;
    for (let i = 0; i < 8 && px > c.px * FIT_SMALLEST; i++) {
      const over = Math.max(el.scrollWidth / Math.max(1, el.clientWidth), el.scrollHeight / Math.max(1, el.clientHeight));
      if (over <= 1.01) return i === 0;
      px = Math.max(c.px * FIT_SMALLEST, px / Math.min(over, 1.25) * 0.98);
      el.style.fontSize = px + 'px';
    }
    return false;
  }

  // A text of several lines (the help) is never smaller than AREA_SMALLEST
  // CSS pixels, however small its window: its lines wrap and scroll instead.
  const AREA_SMALLEST = 12;
  function readableArea(c) {
    if (c.el.tagName === 'TEXTAREA' && c.px) c.el.style.fontSize = Math.max(c.px, AREA_SMALLEST) + 'px';
  }

  // A button without a caption shows what it does with its symbol (the
  // model's, as the view layer writes it) in the page's own font.
  function showSymbol(c, symbol) {
    if (symbol) c.el.dataset.symbol = symbol; else delete c.el.dataset.symbol;
  }

  function showPicture(w) {
    const s = w.client.style;
    if (!w.pictureUrl) { s.backgroundImage = ''; return; }
    s.backgroundImage = 'url("' + w.pictureUrl + '")';
    s.backgroundRepeat = 'no-repeat';
    s.backgroundPosition = '0 0';
    if (!w.pictureSize) return;
    // At the factor; where the client area is wider or taller than that
    // (another aspect than the design's), stretched that way to fill it.
    const width = Math.max(w.pictureSize[0] * w.factor, parseFloat(w.client.style.width) || 0);
    const height = Math.max(w.pictureSize[1] * w.factor, parseFloat(w.client.style.height) || 0);
    s.backgroundSize = width + 'px ' + height + 'px';
  }

  // ---- the keyboard's marker on a box -------------------------------------------

  // On a box that takes aim, the arrows move a marker (Shift: farther) and
  // Enter or Space presses there, as a click would.
  const MARKER_STEP = 4, MARKER_LEAP = 20;
  function showMarker(c, shown) {
    if (!c.marker) {
      c.marker = document.createElement('div');
      c.marker.className = 'bv-marker';
      c.marker.setAttribute('aria-hidden', 'true');
      c.el.append(c.marker);
      const r = c.canvas.getBoundingClientRect();
      c.aim = [r.width / 2, r.height / 2];
    }
    c.marker.hidden = !shown || c.canvas.tabIndex !== 0;
    placeMarker(c);
  }
  function placeMarker(c) {
    c.marker.style.left = c.aim[0] + 'px';
    c.marker.style.top = c.aim[1] + 'px';
  }
  function markerKey(c, e) {
    if (c.canvas.tabIndex !== 0) return;
    const step = e.shiftKey ? MARKER_LEAP : MARKER_STEP;
    const moves = { ArrowLeft: [-step, 0], ArrowRight: [step, 0], ArrowUp: [0, -step], ArrowDown: [0, step] };
    if (moves[e.key]) {
      e.preventDefault();
      const r = c.canvas.getBoundingClientRect();
      c.aim = [Math.min(r.width - 1, Math.max(0, c.aim[0] + moves[e.key][0])), Math.min(r.height - 1, Math.max(0, c.aim[1] + moves[e.key][1]))];
      placeMarker(c);
      call('brivanto_mouse', c.id, MOUSE_MOVE, 0, c.aim[0], c.aim[1]);
    } else if (e.key === 'Enter' || e.key === ' ') {
      e.preventDefault();
      call('brivanto_mouse', c.id, MOUSE_DOWN, 1, c.aim[0], c.aim[1]);
    }
  }

  function makeTextBox(c, multiLine) {
    const el = document.createElement(multiLine ? 'textarea' : 'input');
    if (!multiLine) el.type = 'text';
    el.className = 'bv-text';
    el.spellcheck = false;
    el.addEventListener('input', () => {
      const bytes = M.lengthBytesUTF8(el.value) + 1;
      const p = M._malloc(bytes);
      M.stringToUTF8(el.value, p, bytes);
      call('brivanto_text', c.id, p);
      M._free(p);
    });
    return el;
  }

  // A scroll bar's value from its range input: the model's top value at the
  // top, whichever of the two is larger.
  function scrollValue(c) {
    const pos = Number(c.el.value);
    return c.bottom >= c.top ? c.top + pos : c.top - pos;
  }

  function scrollKey(c, e) {
    // Page keys move by the bar's large change, as a scroll bar's track does.
    if (e.key !== 'PageUp' && e.key !== 'PageDown') return;
    e.preventDefault();
    const step = (c.large || 1) * (e.key === 'PageDown' ? 1 : -1);
    c.el.value = String(Math.min(Number(c.el.max), Math.max(0, Number(c.el.value) + step)));
    call('brivanto_scroll', c.id, scrollValue(c));
  }

  // ---- menus ---------------------------------------------------------------

  function anyMenuOpen(windowId) {
    for (const m of menus.values()) if (m.windowId === windowId && m.list && !m.list.hidden) return true;
    return false;
  }

  function itemsOf(m) {
    const out = [];
    for (const x of menus.values())
      if (x.parentId === m.id && !x.wrap.hidden && x.caption !== '-') out.push(x);
    return out;
  }

  function openMenu(m, focusFirst) {
    rememberFocus();
    const w = windowOf(m.windowId);
    if (folded(w) && !w.menubar.classList.contains('bv-unfolded')) {
      w.menubar.classList.add('bv-unfolded');
      w.fold.setAttribute('aria-expanded', 'true');
    }
    // Only the menus on the way to this one stay open.
    const keep = new Set();
    for (let p = m; p; p = menus.get(p.parentId)) keep.add(p.id);
    for (const x of menus.values())
      if (x.list && !keep.has(x.id) && !x.list.hidden) { x.list.hidden = true; x.button.setAttribute('aria-expanded', 'false'); }
    m.list.hidden = false;
    m.button.setAttribute('aria-expanded', 'true');
    keepOnScreen(m);
    const items = itemsOf(m);
    if (focusFirst && items.length) items[0].button.focus();
    else m.button.focus();
  }

  function toggleMenu(m) {
    if (m.list.hidden) openMenu(m, false);
    else { m.list.hidden = true; m.button.setAttribute('aria-expanded', 'false'); }
  }

  function siblings(m) {
    const out = [];
    for (const x of menus.values())
      if (x.parentId === m.parentId && x.windowId === m.windowId && !x.wrap.hidden && x.caption !== '-') out.push(x);
    return out;
  }

  function menuKey(m, e) {
    const list = siblings(m);
    const at = list.indexOf(m);
    const inBar = m.parentId === 0;
    const move = (d) => { const n = list[(at + d + list.length) % list.length]; if (inBar && anyMenuOpen(m.windowId) && n.hasSubmenu) openMenu(n, true); else n.button.focus(); };
    switch (e.key) {
      case 'Escape': {
        // On the bar with nothing open, Escape is the page's (it closes the help).
        if (inBar && !anyMenuOpen(m.windowId)) return;
        e.preventDefault();
        const parent = menus.get(m.parentId);
        if (parent) { parent.list.hidden = true; parent.button.setAttribute('aria-expanded', 'false'); parent.button.focus(); }
        else closeMenus();
        return;
      }
      case 'ArrowDown':
        e.preventDefault();
        if (inBar && m.hasSubmenu) openMenu(m, true); else move(1);
        return;
      case 'ArrowUp': e.preventDefault(); if (!inBar) move(-1); return;
      case 'ArrowRight':
        e.preventDefault();
        if (inBar) move(1);
        else if (m.hasSubmenu) openMenu(m, true);
        else { const top = topMenuOf(m); const bar = siblings(top); const n = bar[(bar.indexOf(top) + 1) % bar.length]; if (n.hasSubmenu) openMenu(n, true); }
        return;
      case 'ArrowLeft':
        e.preventDefault();
        if (inBar) move(-1);
        else {
          const parent = menus.get(m.parentId);
          if (parent.parentId !== 0) { parent.list.hidden = true; parent.button.focus(); }
          else { const bar = siblings(parent); const n = bar[(bar.indexOf(parent) - 1 + bar.length) % bar.length]; if (n.hasSubmenu) openMenu(n, true); }
        }
        return;
    }
    // A letter chooses the item of the open menu that has it as access letter.
    if (!inBar && e.key.length === 1 && !e.ctrlKey && !e.metaKey) {
      const hit = list.find((x) => x.key && x.key === e.key.toLowerCase());
      if (hit) { e.preventDefault(); hit.button.click(); }
    }
  }

  function shownWindows() {
    let n = 0;
    for (const w of windows.values()) if (!w.panel.hidden) n++;
    return n;
  }

  // A menu of the bar whose caption gives no access letter gets the first
  // letter of its words (or else of its caption) that no other menu of the
  // bar and no button of the window uses, shown underlined as the others.
  function giveFreeKeys(windowId) {
    const bar = [...menus.values()].filter((m) => m.windowId === windowId && m.parentId === 0);
    const taken = new Set(bar.filter((m) => m.ownKey).map((m) => m.ownKey));
    for (const c of controls.values()) if (c.windowId === windowId && c.key) taken.add(c.key);
    for (const m of bar) {
      if (m.ownKey || m.caption === '-' || !m.caption) continue;
      const text = m.caption.replace(/&&/g, '&');
      const initials = [...text.matchAll(/(^|\s)(\p{L})/gu)].map((x) => x.index + x[1].length);
      const letters = [...text].map((ch, i) => i).filter((i) => /\p{L}/u.test(text[i]));
      const at = [...initials, ...letters].find((i) => !taken.has(text[i].toLowerCase()));
      if (at === undefined) continue;
      taken.add(text[at].toLowerCase());
      m.key = text[at].toLowerCase();
      fillMnemonic(m.label, text.slice(0, at).replace(/&/g, '&&') + '&' + text.slice(at).replace(/&/g, '&&'));
    }
  }

  // The menu bar is one stop of the Tab key: its first menu takes the focus,
  // the arrows go along it.
  function barTabStop(windowId) {
    const w = windowOf(windowId);
    let first = !folded(w);
    w.fold.tabIndex = folded(w) ? 0 : -1;
    for (const m of menus.values()) {
      if (m.windowId !== windowId || m.parentId !== 0) continue;
      const stop = first && !m.wrap.hidden && m.caption !== '-' && m.enabled;
      m.button.tabIndex = stop ? 0 : -1;
      if (stop) first = false;
    }
  }

  // ---- focus ------------------------------------------------------------------

  // Where the focus was before a menu opened; after a choice it goes back
  // there, or, when that control is gone, to a sensible one of the window.
  let focusBefore = null;
  function rememberFocus() {
    const a = document.activeElement;
    if (a && a !== document.body && !a.closest('.bv-menubar')) focusBefore = a;
  }

  function usable(el) {
    return el && el.isConnected && el.offsetParent !== null && !el.disabled && !el.closest('[hidden]');
  }

  // The window's controls in their tab order.
  function tabOrder(w) {
    return [...controls.values()].filter((c) => c.windowId === w.id && c.el.tabIndex > 0 && usable(c.el))
      .sort((a, b) => a.el.tabIndex - b.el.tabIndex);
  }

  function restoreFocus(w, after) {
    if (!w || w.panel.hidden) w = frontWindow();
    if (!w) return;
    if (!after && usable(focusBefore) && w.panel.contains(focusBefore)) { focusBefore.focus(); return; }
    const order = tabOrder(w);
    const next = (after && order.find((c) => c.el.tabIndex > after.tabIndex)) || order[0];
    if (next) { next.el.focus(); return; }
    if (folded(w)) { w.fold.focus(); return; }
    const bar = [...menus.values()].find((m) => m.windowId === w.id && m.parentId === 0 && m.button.tabIndex === 0);
    if (bar) bar.button.focus();
  }

  // A window that comes to the front takes the focus, on its first control
  // (or its menu bar), unless a panel of the page holds it.
  function focusWindow(w) {
    if (w.panel.hidden || frontWindow() !== w || document.querySelector('dialog[open]')) return;
    if (w.panel.contains(document.activeElement)) return;
    restoreFocus(w, { tabIndex: 0 });
  }

  // After a command: the focus stays where it was unless that control went
  // (hidden, disabled) or the focus fell to the page; then a sensible one.
  function keepFocusAfter(el, windowId) {
    requestAnimationFrame(() => {
      const a = document.activeElement;
      if (document.querySelector('dialog[open]')) return;
      if (a && a !== document.body && a !== el && usable(a)) return;
      if (a === el && usable(el)) return;
      restoreFocus(windows.get(windowId) || frontWindow(), el);
    });
  }

  // ---- menus kept on screen ------------------------------------------------------

  // A menu that would open past the page's right or bottom edge opens to the
  // other side (a submenu to the left of its item), or as far as it fits.
  function keepOnScreen(m) {
    const list = m.list;
    list.style.left = list.style.top = list.style.right = '';
    list.classList.remove('bv-leftward');
    const r = list.getBoundingClientRect();
    const width = document.documentElement.clientWidth, height = document.documentElement.clientHeight;
    if (r.right > width) {
      if (m.parentId !== 0) list.classList.add('bv-leftward');
      const now = list.getBoundingClientRect();
      if (now.left < 0 || m.parentId === 0) list.style.left = (list.offsetLeft - Math.max(0, r.right - width) - Math.min(0, now.left)) + 'px';
    }
    const placed = list.getBoundingClientRect();
    if (placed.bottom > height) list.style.top = (list.offsetTop - Math.min(placed.top, placed.bottom - height)) + 'px';
    const final = list.getBoundingClientRect();
    if (final.left < 0) list.style.left = (list.offsetLeft - final.left) + 'px';
  }

  function topMenuOf(m) {
    while (m.parentId !== 0) m = menus.get(m.parentId);
    return m;
  }

  function shortcutOf(e) {
    let k = e.key.length === 1 ? e.key.toUpperCase() : e.key;
    return (e.ctrlKey ? 'Ctrl+' : '') + (e.altKey ? 'Alt+' : '') + (e.shiftKey && e.key.length > 1 ? 'Shift+' : '') + k;
  }

  // Keys of the whole page: Alt and a letter open a menu of the front window
  // (or press its button with that access letter), shortcuts choose items,
  // Escape closes the menus and the message.
  function pageKey(e) {
    const w = frontWindow();
    if (!w) return;
    if (e.key === 'Escape') {
      if (anyMenuOpen(w.id)) { closeMenus(); restoreFocus(w); return; }
      if (e.defaultPrevented || document.querySelector('dialog[open]')) return;
      // A secondary window with a close button (the help) closes, as its
      // close button would.
      if (w.closable && !w.maximized && shownWindows() > 1) { e.preventDefault(); call('brivanto_close', w.id); }
      return;
    }
    if (e.altKey && !e.ctrlKey && e.key.length === 1) {
      const key = e.key.toLowerCase();
      for (const m of menus.values())
        if (m.windowId === w.id && m.parentId === 0 && m.key === key && !m.wrap.hidden) {
          // A disabled menu's letter does nothing, and neither does the
          // browser's own shortcut of that letter.
          e.preventDefault();
          if (!m.enabled) return;
          if (m.hasSubmenu) openMenu(m, true); else m.button.click();
          return;
        }
      for (const c of controls.values())
        if (c.windowId === w.id && c.kind === KIND.button && c.key === key && c.el.offsetParent) {
          e.preventDefault();
          if (!c.el.disabled) c.el.click();
          return;
        }
    }
    const wanted = shortcutOf(e);
    for (const m of menus.values())
      if (m.windowId === w.id && m.shortcut && m.shortcut === wanted && m.enabled && !m.hasSubmenu) {
        e.preventDefault();
        call('brivanto_menu', m.id);
        return;
      }
  }

  // ---- timers --------------------------------------------------------------

  // One browser timer for all the model's timers, each at its own interval on
  // the page's clock; none fires while the page is hidden, and a page shown
  // again goes on from then instead of catching up.
  let timerHandle = 0;
  function scheduleTimers() {
    if (timerHandle) clearTimeout(timerHandle);
    timerHandle = 0;
    if (document.hidden) return;
    let next = Infinity;
    for (const t of timers.values()) if (t.enabled) next = Math.min(next, t.due);
    if (next === Infinity) return;
    timerHandle = setTimeout(runTimers, Math.max(0, next - performance.now()));
  }

  function runTimers() {
    timerHandle = 0;
    const now = performance.now();
    for (const [id, t] of [...timers]) {
      if (!t.enabled || t.due > now + 0.5) continue;
      t.due += t.interval;
      if (now - t.due > TICK_LATE * t.interval) t.due = now + t.interval;
      Brivanto.ticks++;
      call('brivanto_timer', id);
    }
    scheduleTimers();
  }

  function pageShown() {
    if (!document.hidden) {
      const now = performance.now();
      for (const t of timers.values()) if (t.enabled) t.due = now + t.interval;
    }
    scheduleTimers();
  }

  // ---- the page's own panels -------------------------------------------------

  const queue = [];
  function showMessage(text, title) {
    queue.push([text, title]);
    if (queue.length === 1) nextMessage();
  }
  function nextMessage() {
    const dlg = document.getElementById('bv-message');
    if (!queue.length) return;
    const [text, title] = queue[0];
    document.getElementById('bv-message-title').textContent = title || document.title;
    document.getElementById('bv-message-text').textContent = text;
    if (!dlg.open) dlg.showModal();
    document.getElementById('bv-message-ok').focus();
  }
  function messageClosed() {
    queue.shift();
    if (queue.length) nextMessage();
  }

  // The page's notice: a bar below the program's windows, which take the
  // rest of the page, closed by its button (the windows take the room back).
  // One line of each kind ('storage', 'download'), the newest of it.
  const noticeLines = new Map();
  function notice(kind, text) {
    noticeLines.set(kind, text);
    document.getElementById('bv-notice-text').textContent = [...noticeLines.values()].join('\n');
    document.getElementById('bv-notice').hidden = false;
    noticeResized();
  }
  function closeNotice() {
    noticeLines.clear();
    document.getElementById('bv-notice').hidden = true;
    noticeResized();
  }
  function noticeResized() {
    const n = document.getElementById('bv-notice');
    root.style.bottom = n.hidden ? '' : n.offsetHeight + 'px';
    viewportChanged();
  }

  // The same document (or a report of the same kind: its name less the date
  // and number that make it new) asked for again within a second is one
  // download: a double click, not a second wish.
  const REPEAT_MS = 1000;
  let lastDownload = { kind: '', at: -Infinity };
  function repeatedDownload(name) {
    const kind = name.replace(/[\d\s().-]+/g, '');
    const now = performance.now();
    const repeated = kind === lastDownload.kind && now - lastDownload.at < REPEAT_MS;
    lastDownload = { kind, at: now };
    return repeated;
  }

  let storageWarned = false;
  let storageError = null;  // what the storage threw last

  // Why nothing can be kept: a storage that is full, one that a private
  // window gives no room at all (full while empty), or one refused outright.
  function storageFailureText(error) {
    const lost = ': les notes i el calibratge no es podran conservar quan es tanqui la pàgina.';
    const name = error && error.name;
    const full = name === 'QuotaExceededError' || name === 'NS_ERROR_DOM_QUOTA_REACHED' || (error && error.code === 22);
    let empty = false;
    try { empty = window.localStorage.length === 0; } catch (e) { /* refused: not full */ }
    if (full && empty) return 'En una finestra privada aquest navegador no deixa desar dades' + lost + ' Podeu baixar les notes des del quadre de notes.';
    if (full) return "L'espai per desar dades d'aquest navegador és ple" + lost + " Cal esborrar dades d'altres llocs web o baixar les notes des del quadre de notes.";
    return 'Aquest navegador no deixa desar dades a aquesta pàgina' + lost + ' Podeu baixar les notes des del quadre de notes.';
  }

  const host = {
    storageGet(key) {
      try { return window.localStorage.getItem(key); } catch (e) { return null; }
    },
    storageSet(key, value) {
      try { window.localStorage.setItem(key, value); return true; } catch (e) { storageError = e; return false; }
    },
    storageRemove(key) {
      try { window.localStorage.removeItem(key); return true; } catch (e) { storageError = e; return false; }
    },
    storageFailed() {
      if (storageWarned) return;
      storageWarned = true;
      notice('storage', storageFailureText(storageError));
    },
    offerDownload(path) {
      // A document of the page may still be packed (start.js).
      (Brivanto.fileReady ? Brivanto.fileReady(path) : Promise.resolve())
        .then(() => host.download(path), () => showMessage('No es pot obrir el document.', ''));
    },
    download(path) {
      let bytes;
      try { bytes = M.FS.readFile(path); } catch (e) { showMessage('No es pot obrir el document.', ''); return; }
      const name = path.split('/').pop();
      if (repeatedDownload(name)) return;
      notice('download', "S'ha baixat «" + name + "» a la carpeta de baixades del navegador (normalment, Baixades).");
      host.saveBytes(name, bytes, mimeOf(name));
    },
    // Hands `bytes` to the browser as a download named `name`.
    saveBytes(name, bytes, type) {
      const a = document.createElement('a');
      a.href = URL.createObjectURL(new Blob([bytes], { type }));
      a.download = name;
      document.body.append(a);
      a.click();
      a.remove();
      setTimeout(() => URL.revokeObjectURL(a.href), 60000);
      Brivanto.downloads.push(name);
    },
    openNotes(path, key) { BrivantoNotes.open(M, path, key); },
    // The key of an entry of this page alone: the file's own address (every
    // page opened from disk shares one storage) or the site's.
    pageKey(base) {
      const u = new URL(location.href);
      u.hash = '';
      u.search = '';
      return base + '@' + u.href.replace(/index\.html$/, '');
    },
    watchStorage(path, key) { BrivantoNotes.watch(path, key); },
    keepAside(key, value) { return BrivantoNotes.keepAside(key, value); },
    adoptShared(oldKey, key) { BrivantoNotes.adoptShared(oldKey, key); },
    startsWithSimulator() { return location.hash === '#simulador' || location.hash.startsWith('#experiment='); },
    simulatorShown(shown) {
      simulatorOn = shown;
      experimentBegun = false;
      if (!shown && location.hash === '#simulador') history.replaceState(null, '', location.pathname + location.search);
    },
    programEnded() {
      closeMenus();
      document.getElementById('bv-ended').hidden = false;
    },
  };

  function mimeOf(name) {
    const ext = name.split('.').pop().toLowerCase();
    return { pdf: 'application/pdf', doc: 'application/msword', rtf: 'application/rtf', pps: 'application/vnd.ms-powerpoint', txt: 'text/plain' }[ext] || 'application/octet-stream';
  }

  // ---- start ---------------------------------------------------------------

  let resizePending = false;
  function viewportChanged() {
    if (resizePending) return;
    resizePending = true;
    requestAnimationFrame(() => {
      resizePending = false;
      call('brivanto_viewport', dom.viewportWidth(), dom.viewportHeight(), dom.pixelRatio());
    });
  }

  function watchPixelRatio() {
    const q = matchMedia('(resolution: ' + dom.pixelRatio() + 'dppx)');
    q.addEventListener('change', () => { viewportChanged(); watchPixelRatio(); }, { once: true });
  }

  // The fonts the page carries inside its WebAssembly, for the controls.
  async function loadFonts(FS) {
    const faces = [
      ['Brivanto Sans', '/fonts/LiberationSans-Regular.ttf', { weight: 'normal', style: 'normal' }],
      ['Brivanto Sans', '/fonts/LiberationSans-Bold.ttf', { weight: 'bold', style: 'normal' }],
      ['Brivanto Sans', '/fonts/LiberationSans-Italic.ttf', { weight: 'normal', style: 'italic' }],
      ['Brivanto Sans', '/fonts/LiberationSans-BoldItalic.ttf', { weight: 'bold', style: 'italic' }],
      ['Brivanto Chancery', '/fonts/Z003-MediumItalic.otf', { weight: 'normal', style: 'italic' }],
      ['Brivanto Symbols', '/fonts/DejaVuSans-Bold.ttf', { weight: 'bold', style: 'normal' }],
    ];
    // All at once: the browser decodes them side by side.
    await Promise.all(faces.map(async ([name, path, desc]) => {
      try {
        const face = new FontFace(name, FS.readFile(path), desc);
        await face.load();
        document.fonts.add(face);
      } catch (e) { /* the browser's own sans-serif stands in */ }
    }));
  }

  function start(module) {
    M = module;
    root = document.getElementById('bv-root');
    document.addEventListener('keydown', pageKey);
    document.addEventListener('pointerdown', (e) => { if (!e.target.closest('.bv-menubar')) closeMenus(); });
    document.addEventListener('visibilitychange', pageShown);
    window.addEventListener('resize', viewportChanged);
    window.addEventListener('orientationchange', viewportChanged);
    watchPixelRatio();
    document.getElementById('bv-message').addEventListener('close', messageClosed);
    document.getElementById('bv-restart').addEventListener('click', () => location.reload());
    document.getElementById('bv-notice-close').addEventListener('click', closeNotice);
    document.getElementById('bv-turn-anyway').addEventListener('click', () => { document.getElementById('bv-turn').classList.add('bv-dismissed'); });
    window.addEventListener('beforeunload', askBeforeLeaving);
    BrivantoNotes.start(M, () => call('brivanto_file_changed'));
    // A storage that refuses writes (a private window, a full disk) is said at once.
    try {
      window.localStorage.setItem('brivanto.prova', '1');
      window.localStorage.removeItem('brivanto.prova');
    } catch (e) {
      storageError = e;
      host.storageFailed();
    }
  }

  // The controls of that name in the shown windows, the front window's first
  // (for tests and for whoever looks at the page from outside).
  function shownControls(name) {
    const z = (c) => Number(windows.get(c.windowId).panel.style.zIndex);
    return [...controls.values()].filter((c) => c.name === name && !windows.get(c.windowId).panel.hidden)
      .sort((a, b) => z(b) - z(a));
  }

  return { dom, host, start, loadFonts, shownControls, frontWindow, frames: 0, ticks: 0, downloads: [], timers, controls, windows, menus };
})();
