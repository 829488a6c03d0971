// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopServices.h"

#include <QCoreApplication>
#include <QMetaObject>

#include "QtFileChooser.h"
#include "QtInstanceChannel.h"
#include "QtPrograms.h"
#include "platform/system/Deferred.h"
#include "platform/system/FileChooser.h"
#include "platform/system/InstanceChannel.h"

namespace platform::desktop {

void installServices() {
    setDefaultProgramStarter(startDetached);
    setDefaultDocumentOpener(openWithDesktop);
    setFileChooser(chooseWithDialog);
    static QtInstanceChannel channel;
    setInstanceChannel(&channel);
    setTaskPoster([](Task task) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(task), Qt::QueuedConnection);
    });
}

}  // namespace platform::desktop
