/*
 * Paints a small map of municipality seats with one municipality and one point marked on it. The
 * seats are drawn once into a cached image, rebuilt when the table, the highlighted state, the
 * size or the pixel ratio changes; frame and marks are painted afresh over it. Background and
 * marks both go through posicao, which keeps them aligned.
 */
#include "CoordinateMap.h"

#include <QPainter>
#include <cmath>

namespace quaro::registry {
namespace {

// The map's frame: Brazil with its oceanic islands and a margin, in degrees.
constexpr double kNorth = 6.0, kSouth = -34.5, kWest = -74.5, kEast = -32.0;
// A degree of longitude is shorter than one of latitude; at Brazil's middle latitude by this much.
const double kLongitudeScale = std::cos(15.0 * M_PI / 180.0);
constexpr int kMargin = 4;

const QColor kOtherStates(175, 175, 175);
const QColor kPropertyState(40, 90, 200);
const QColor kSeat(0, 140, 0);
const QColor kPoint(220, 0, 0);

}  // namespace

CoordinateMap::CoordinateMap(QWidget* parent) : ui::GuardedEvents<QWidget>(parent) {
    setMinimumSize(180, 180);
    setFocusPolicy(Qt::NoFocus);
}

void CoordinateMap::setMunicipios(const identifiers::MunicipalityTable* municipios) {
    // The table is kept by pointer and read at each paint, so it must outlive its use here. State
    // -1 marks the cache as belonging to no state, as 0 already means that no municipality was
    // found.
    municipios_ = municipios;
    estadoDoFundo_ = -1;
    fundo_ = QImage();
    update();
}

void CoordinateMap::mostra(int municipio, std::optional<QPointF> latitudeLongitude) {
    municipio_ = municipio;
    ponto_ = latitudeLongitude;
    update();
}

// Fits the frame into the widget with one scale for both axes and centres it. At 180 by 180 the
// frame is about 41.05 by 40.5 scaled degrees, so the scale is min(172 / 41.05, 172 / 40.5), about
// 4.19, and the origin is near (4, 5.2). Latitude is subtracted from the north edge because y
// grows downwards.
QPointF CoordinateMap::posicao(double latitude, double longitude) const {
    const double largura = (kEast - kWest) * kLongitudeScale, altura = kNorth - kSouth;
    const double escala = std::min((width() - 2 * kMargin) / largura, (height() - 2 * kMargin) / altura);
    const double x0 = (width() - largura * escala) / 2, y0 = (height() - altura * escala) / 2;
    return {x0 + (longitude - kWest) * kLongitudeScale * escala, y0 + (kNorth - latitude) * escala};
}

void CoordinateMap::resizeEvent(QResizeEvent* event) {
    fundo_ = QImage();
    QWidget::resizeEvent(event);
}

void CoordinateMap::desenhaFundo() {
    const identifiers::Municipality* sede = municipios_ != nullptr ? municipios_->find(municipio_) : nullptr;
    const int estado = sede != nullptr ? sede->stateCode : 0;
    // The size is compared in device pixels, 180 at ratio 1.5 being 270, so a move to a screen of
    // another ratio also rebuilds the image.
    if (!fundo_.isNull() && estadoDoFundo_ == estado && fundo_.size() == size() * devicePixelRatioF())
        return;
    fundo_ = QImage(size() * devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
    // With the ratio set, the painter works in logical units, the same ones posicao returns.
    fundo_.setDevicePixelRatio(devicePixelRatioF());
    fundo_.fill(QColor(250, 250, 245));
    estadoDoFundo_ = estado;
    if (municipios_ == nullptr)
        return;
    QPainter p(&fundo_);
    // The other states first, the property's state over them.
    for (const bool doEstado : {false, true}) {
        // Each row is drawn in exactly one of the two passes, according to whether its state is
        // the highlighted one.
        p.setPen(QPen(doEstado ? kPropertyState : kOtherStates, doEstado ? 1.6 : 1.0));
        for (const identifiers::Municipality& m : municipios_->rows())
            if ((m.stateCode == estado) == doEstado)
                p.drawPoint(posicao(m.latitude, m.longitude));
    }
}

void CoordinateMap::paintEvent(QPaintEvent*) {
    desenhaFundo();
    QPainter p(this);
    p.drawImage(QPoint(0, 0), fundo_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(160, 160, 160));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    const identifiers::Municipality* sede = municipios_ != nullptr ? municipios_->find(municipio_) : nullptr;
    const QPointF naSede = sede != nullptr ? posicao(sede->latitude, sede->longitude) : QPointF();
    QPointF alvo;
    bool foraDoMapa = false;
    if (ponto_) {
        // The point holds longitude in x and latitude in y, so they are swapped for posicao.
        alvo = posicao(ponto_->y(), ponto_->x());
        // The inset of 6 leaves room for the arms of the cross drawn at the end.
        const QRectF dentro = QRectF(rect()).adjusted(6, 6, -6, -6);
        if (!dentro.contains(alvo)) {
            // Off the map: a dot at the edge, on the way from the centre to the point.
            foraDoMapa = true;
            const QPointF centro = dentro.center();
            const QPointF rumo = alvo - centro;
            // The smaller ratio is the side reached first. At 180 by 180 the centre is (90, 90)
            // and the half sides 84: an offset of (168, 42) gives min(0.5, 2) = 0.5 and the dot at
            // (174, 111). The 1e-9 avoids dividing by zero and makes that axis's ratio so large
            // that the other decides.
            const double fator = std::min(std::fabs(dentro.width() / 2 / (rumo.x() == 0 ? 1e-9 : rumo.x())),
                                          std::fabs(dentro.height() / 2 / (rumo.y() == 0 ? 1e-9 : rumo.y())));
            alvo = centro + rumo * fator;
        }
    }
    // The line from the seat to the point first, the marks over it.
    if (sede != nullptr && ponto_) {
        p.setPen(QPen(kPoint, 1, Qt::DashLine));
        p.drawLine(naSede, alvo);
    }
    if (sede != nullptr) {
        p.setPen(QPen(Qt::white, 1.5));
        p.setBrush(kSeat);
        p.drawRect(QRectF(naSede - QPointF(4, 4), QSizeF(8, 8)));
    }
    if (!ponto_)
        return;
    p.setPen(QPen(kPoint, 2.5));
    if (foraDoMapa) {
        p.setBrush(kPoint);
        p.drawEllipse(alvo, 4, 4);
    } else {
        p.drawLine(alvo - QPointF(6, 6), alvo + QPointF(6, 6));
        p.drawLine(alvo - QPointF(6, -6), alvo + QPointF(6, -6));
    }
}

}  // namespace quaro::registry
