// The pictures that ship inside the program, judged by their pixels.

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <algorithm>
#include <vector>

namespace {

bool opaque(const QImage& im, int x, int y) {
    return qAlpha(im.pixel(x, y)) > 128;
}

// The record buttons for the previous and the next record show one arrowhead each, pointing
// that way: every row of the picture crosses the shape once (a bar against the tip, which would
// say the first or the last record, makes a second crossing), and the shape is tallest at its
// base, shrinking toward the tip.
TEST(Pictures, ThePreviousAndNextRecordButtonsShowAnArrowheadPointingThatWay) {
    struct Caso {
        const char* nome;
        bool aDestra;
    };
    for (const Caso c : {Caso{"precedente", false}, Caso{"successivo", true}}) {
        SCOPED_TRACE(c.nome);
        const QImage im =
            QImage(QStringLiteral(":/pictures/") + QString::fromLatin1(c.nome) + QStringLiteral(".png"))
                .convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(im.isNull());
        for (int y = 0; y < im.height(); ++y) {
            int tratti = 0;
            for (int x = 0; x < im.width(); ++x)
                if (opaque(im, x, y) && (x == 0 || !opaque(im, x - 1, y))) ++tratti;
            EXPECT_LE(tratti, 1) << "row " << y;
        }
        // The height of the shape in each column, from the base to the tip.
        std::vector<int> alture;
        for (int x = 0; x < im.width(); ++x) {
            const int colonna = c.aDestra ? x : im.width() - 1 - x;
            int n = 0;
            for (int y = 0; y < im.height(); ++y) n += opaque(im, colonna, y);
            if (n > 0 || !alture.empty()) alture.push_back(n);
        }
        while (!alture.empty() && alture.back() == 0) alture.pop_back();
        ASSERT_GE(alture.size(), 10u);
        const auto base = std::max_element(alture.begin(), alture.end()) - alture.begin();
        EXPECT_LE(base, 2) << "tallest column " << base << " of " << alture.size();
        for (std::size_t i = static_cast<std::size_t>(base) + 1; i < alture.size(); ++i)
            EXPECT_LE(alture[i], alture[i - 1] + 1) << "column " << i << " from the base";
    }
}

}  // namespace
