#include "Scene.h"

#include <cmath>

#include "simulator/window/Separacio.h"

namespace vesmora {

void ComputeSceneGeometry(Separacio& f) {
    World& w = f.world;
    const float BD = w.BeakerDiameter, LU = w.LengthUnit;
    w.ObliqueRatio = static_cast<float>(w.ModelFactor / 10.0 + 0.05);
    f.BeakerRadius = BD / 2;
    w.SceneDepth = BD;
    w.ObliqueDX = BD * w.ObliqueRatio;
    w.ObliqueDY = static_cast<float>(BD * 1.5 * w.ObliqueRatio);
    w.ObliqueLength = static_cast<float>(std::sqrt(double(w.ObliqueDY) * w.ObliqueDY + double(w.ObliqueDX) * w.ObliqueDX));
    w.ObliqueAngle = static_cast<float>(std::atan(double(w.ObliqueDY) / w.ObliqueDX));
    w.SceneWidth = static_cast<float>((f.FiltrationSetup ? 2.8 : 1.5) * BD + w.ObliqueDX + 40 * LU);

    f.BeakerDrawX = 14 * LU + w.ObliqueDX / 2;
    f.BeakerDrawY = f.BeakerTop + w.ObliqueDY / 2;
    f.FunnelDrawX = static_cast<float>(w.ObliqueDX / 2 + 1.8 * BD - 6 * LU);
    f.FunnelDrawY = static_cast<float>(0.8 * f.BeakerTop - 30 * LU);
    f.ReceiverDrawX = static_cast<float>(14 * LU + 1.3 * BD + w.ObliqueDX / 2);
    f.ReceiverDrawY = static_cast<float>(f.BeakerTop + 0.33 * f.BeakerHeight + w.ObliqueDY / 2);

    f.BeakerLeft = 20 * LU;
    f.BeakerSurfaceY = f.BeakerTop + f.EmptyHeight + w.ObliqueDY;
    f.FunnelLeft = f.FunnelDrawX - w.ObliqueDX / 2;
    f.FunnelSurfaceY = f.FunnelDrawY + f.FunnelEmptyHeight + w.ObliqueDY / 2;
    f.ReceiverLeft = f.ReceiverDrawX - w.ObliqueDX / 2;
    if (w.ScreenScale < 1) f.ReceiverLeft = static_cast<float>(f.ReceiverLeft + 0.03 * BD);
    if (w.ScreenScale > 1) f.ReceiverLeft = f.ReceiverLeft + w.Diameter;
    f.ReceiverSurfaceY = f.ReceiverDrawY + f.ReceiverEmptyHeight + w.ObliqueDY / 2;
}

void RedrawScene(Separacio& f) {
    f.Caja.hide();
    ComputeSceneGeometry(f);
    f.Caja.setWidth(f.world.SceneWidth);
    f.Caja.setHeight(f.world.SceneHeight);
    f.Caja.surface().clear();
    DrawBeaker(f);
    if (f.FiltrationSetup) {
        DrawReceiver(f, f.ReceiverEmptyHeight, f.ReceiverLiquidHeight);
        DrawFunnel(f, f.FunnelEmptyHeight, f.FunnelLiquidHeight, f.FiltrationOn);
    }
    f.Caja.surfaceChanged();
    f.Caja.show();
}

void DrawBeaker(Separacio&) {}

void DrawReceiver(Separacio&, float, float) {}

void DrawFunnel(Separacio&, float, float, bool) {}

}  // namespace vesmora
