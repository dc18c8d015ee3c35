#pragma once

#include "dekodierung.h"
#include "zwilling.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QWidget>
#include <future>
#include <vector>

// A picture control: shows its picture at natural size from the top-left corner, neither
// stretched nor centred, clipped to the control. Without a picture it draws nothing, so what
// lies beneath shows through. Given a twin, it paints that instead whenever the control's
// device pixel ratio is above 1, at the picture's size in the window, so the art stays sharp
// on dense screens; it decides anew at every paint, as the window may move between screens.
class Bild : public QWidget {
    Q_OBJECT
public:
    explicit Bild(QWidget* eltern);

    // Decodes a picture given by setzeJpeg on the first call, or waits for it to be decoded
    // ahead. Should that fail, the control stays empty from then on and the call throws
    // std::runtime_error with the decoder's message.
    const QImage& bild() const;
    /* an empty picture blanks the control */
    void setzeBild(const QImage& bild, Zwilling zwilling = {});
    // Keeps the compressed picture and decodes it when it is first painted or read, so a
    // picture on a hidden screen costs neither time nor memory until the screen is shown. Only
    // the header is read here: throws std::runtime_error with the decoder's message when the
    // data is no JPEG.
    void setzeJpeg(const QByteArray& jpeg, Zwilling zwilling = {});
    /* Dekodierung::Ort::nirgends for a picture given by setzeBild */
    Dekodierung::Ort dekodierort() const { return jpeg_.ort(); }
    const Zwilling& zwilling() const { return zwilling_; }

    // Decodes what each of the controls would paint first at pixelVerhaeltnis, one after
    // another on a worker thread, so that their first paint finds it done while the window is
    // still being built and shown. Each control waits for its own picture when it needs it.
    // Destroying the returned handle waits for the worker.
    static std::future<void> dekodiereVoraus(const std::vector<Bild*>& bilder,
                                             qreal pixelVerhaeltnis);

    // A left click without the mouse, as a screen reader's press asks for; whoever shows the
    // picture decides whether a click there reaches it.
    void klicke();

signals:
    void gedrueckt(Qt::MouseButton taste);
    // Every release the picture gets, at its point in the window's client area: a press
    // captures the mouse, so the release comes here wherever it happens, on the picture or off
    // it, shown or hidden meanwhile.
    void losgelassen(Qt::MouseButton taste, QPoint imFenster);
    void klickVerlangt();

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;

private:
    QSize groesse() const;
    const QImage& bildFuer(qreal pixelVerhaeltnis) const;
    void passeDeckungAn();
    void meldeDekoderFehler(const QString& meldung);

    mutable QImage bild_;
    /* the JPEG given by setzeJpeg, open until bild_ holds it */
    mutable Dekodierung jpeg_;
    QSize jpegGroesse_;
    Zwilling zwilling_;
};
