#pragma once

#include <QImage>
#include <functional>
#include <future>
#include <vector>

// A picture still to be decoded: decoded where it is first asked for, unless it was handed to a
// worker thread before, in which case that is where it is waited for.
class Dekodierung {
public:
    using Auftraege = std::vector<std::packaged_task<QImage()>>;
    // Where the picture is decoded: on the worker thread it was handed to, where it was first
    // asked for, or nowhere yet. It tells the tests whether the work ahead went where it helps.
    enum class Ort { nirgends, vorlauf, ersterBedarf };

    /* nothing to decode */
    Dekodierung() = default;
    explicit Dekodierung(std::function<QImage()> arbeit);

    // True until hole() has been called.
    bool offen() const { return ergebnis_.valid(); }
    // The picture, once: throws what the decoding threw.
    QImage hole();
    // Adds the decoding to auftraege unless it has been done or handed over already.
    void gibAb(Auftraege& auftraege);
    Ort ort() const { return ort_; }

private:
    std::packaged_task<QImage()> arbeit_;
    std::future<QImage> ergebnis_;
    Ort ort_ = Ort::nirgends;
};
