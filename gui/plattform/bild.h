#pragma once

#include <QImage>
#include <QWidget>

// A picture control: shows its picture at natural size from the top-left corner, neither
// stretched nor centred, clipped to the control. Without a picture it draws nothing, so what
// lies beneath shows through.
class Bild : public QWidget {
    Q_OBJECT
public:
    explicit Bild(QWidget* eltern);

    const QImage& bild() const { return bild_; }
    /* an empty picture blanks the control */
    void setzeBild(const QImage& bild);

signals:
    void gedrueckt(Qt::MouseButton taste);
    void losgelassen(Qt::MouseButton taste);
    // Left button pressed and released on the picture.
    void geklickt();

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;

private:
    void passeDeckungAn();

    QImage bild_;
    bool linksGedrueckt_ = false;
};
