/*
 * Holds recorded figures in one process-wide list, created on first use and kept in recording
 * order.
 */
#include "bench/Figure.h"

namespace bench {

namespace {
std::vector<Figure>& book() {
    static std::vector<Figure> figures;
    return figures;
}
}  // namespace

void record(Figure figure) {
    book().push_back(std::move(figure));
}

const std::vector<Figure>& recorded() {
    return book();
}

}  // namespace bench
