#pragma once
// The small map of the property's coordinates in the detail window's "Dados Complementares": every
// municipal seat of the IBGE table as a dot (those of the property's state in another colour),
// the seat of the property's municipality and the property's point marked, drawn with QPainter
// from the table alone (no tiles, no network, no outlines). A swapped or far-off point shows at a
// glance; a point off the map is marked at its edge, on the way towards it.

#include "identifiers/Municipalities.h"
#include "ui/GuardedEvents.h"

#include <QImage>
#include <QPointF>
#include <QWidget>
#include <optional>

namespace quaro::registry {

class CoordinateMap : public ui::GuardedEvents<QWidget> {
    Q_OBJECT
public:
    explicit CoordinateMap(QWidget* parent = nullptr);

    // The seats to draw (kept by the caller, who outlives the map's use of it; null: none).
    void setMunicipios(const identifiers::MunicipalityTable* municipios);
    // The property's municipality (0: unknown) and its point (none: not typed or unreadable).
    void mostra(int municipio, std::optional<QPointF> latitudeLongitude);

    int municipio() const { return municipio_; }
    std::optional<QPointF> ponto() const { return ponto_; }
    // Where a latitude and longitude fall on the widget (outside it when off the map).
    QPointF posicao(double latitude, double longitude) const;

    QSize sizeHint() const override { return {230, 230}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The dots of every seat, drawn once per size and state (the costly part of a paint).
    void desenhaFundo();

    const identifiers::MunicipalityTable* municipios_ = nullptr;
    int municipio_ = 0;
    std::optional<QPointF> ponto_;  // x: longitude, y: latitude
    QImage fundo_;
    int estadoDoFundo_ = -1;
};

}  // namespace quaro::registry
