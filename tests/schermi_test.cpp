// SPDX-License-Identifier: GPL-3.0-or-later
// The window on the screens people have: a small one (800 x 600), a 1080p
// one at 150 %, a large one, and restored to its design size. Run once per
// screen (see CMakeLists.txt); SONAR_BARRE_ATTESE says whether the maximized
// window on that screen is smaller than the layout.
#include "controlli.h"
#include "form16.h"
#include "pixel_logici.h"

#include <QComboBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <iostream>
#include <memory>

using finestra::Form16;

namespace c = finestra::controlli;

namespace {

class Schermi : public testing::Test {
protected:
    void SetUp() override { form = std::make_unique<Form16>(); }

    void mostra(bool massimizzata)
    {
        if (massimizzata)
            form->showMaximized();
        else
            form->showNormal();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        QTest::qWait(10);
    }

    QScrollArea *scorrimento() const { return form->findChild<QScrollArea *>(); }

    bool barreVisibili() const
    {
        return scorrimento()->horizontalScrollBar()->isVisible() || scorrimento()->verticalScrollBar()->isVisible();
    }

    // Tab once round the whole cycle; after each press the control with the
    // focus lies wholly inside the visible part of the window.
    void ogniControlloAppareQuandoPrendeIlFuoco(Qt::Key tasto)
    {
        QWidget *vista = scorrimento()->viewport();
        for (int passo = 0; passo < 19; ++passo) {
            QTest::keyClick(QApplication::focusWidget(), tasto);
            QWidget *fuoco = QApplication::focusWidget();
            ASSERT_NE(fuoco, nullptr);
            if (qobject_cast<QComboBox *>(fuoco->parentWidget()))
                fuoco = fuoco->parentWidget();
            const QRect dove(fuoco->mapTo(vista, QPoint(0, 0)), fuoco->size());
            // A control larger than the view shows from its top-left corner.
            const auto dentro = [](int inizio, int lato, int visibile) {
                return lato > visibile ? inizio == 0 : inizio >= 0 && inizio + lato <= visibile;
            };
            EXPECT_TRUE(dentro(dove.x(), dove.width(), vista->width()) &&
                        dentro(dove.y(), dove.height(), vista->height()))
                << fuoco->objectName().toStdString() << " at " << dove.x() << "," << dove.y() << " " << dove.width()
                << "x" << dove.height() << " outside the visible " << vista->width() << "x" << vista->height();
        }
    }

    std::unique_ptr<Form16> form;
};

TEST_F(Schermi, MaximizedWindowScrollsOnlyWhenSmallerThanTheLayout)
{
    mostra(true);
    const QSize area = scorrimento()->viewport()->size();
    const QSize layout = form->estensione();
    const bool piccola = area.width() < layout.width() || area.height() < layout.height();
    if (qEnvironmentVariableIsSet("SONAR_BARRE_ATTESE")) {
        ASSERT_EQ(piccola, qEnvironmentVariableIntValue("SONAR_BARRE_ATTESE") == 1)
            << "the screen is not the one this run is for: " << area.width() << "x" << area.height();
    }
    EXPECT_EQ(barreVisibili(), piccola);
    std::cout << "[ screen   ] " << form->screen()->size().width() << "x" << form->screen()->size().height()
              << " at ratio " << form->devicePixelRatioF() << ": client area " << area.width() << "x" << area.height()
              << (piccola ? ", scroll bars" : ", no scroll bars") << std::endl;
    ogniControlloAppareQuandoPrendeIlFuoco(Qt::Key_Tab);
    ogniControlloAppareQuandoPrendeIlFuoco(Qt::Key_Backtab);
}

TEST_F(Schermi, WindowUnderATitleBarAndAPanelReachesEveryControl)
{
    // A desktop's title bar and panel take about 70 pixels of the height.
    mostra(false);
    const QSize disponibile = form->screen()->availableSize() - QSize(0, 70);
    form->resize(disponibile);
    QTest::qWait(10);
    const QSize area = scorrimento()->viewport()->size();
    const QSize layout = form->estensione();
    EXPECT_EQ(barreVisibili(), area.width() < layout.width() || area.height() < layout.height());
    ogniControlloAppareQuandoPrendeIlFuoco(Qt::Key_Tab);
    ogniControlloAppareQuandoPrendeIlFuoco(Qt::Key_Backtab);
}

TEST_F(Schermi, RestoredWindowKeepsItsDesignSizeAndReachesEveryControl)
{
    mostra(false);
    EXPECT_EQ(form->size(), QSize(312, 213) * (form->logicalDpiX() / 96.0)) << "4680 x 3192 twips";
    EXPECT_TRUE(barreVisibili());
    ogniControlloAppareQuandoPrendeIlFuoco(Qt::Key_Tab);
    ogniControlloAppareQuandoPrendeIlFuoco(Qt::Key_Backtab);
}

TEST_F(Schermi, LargeEnoughWindowIsTheLayoutAsDesignedWithoutScrollBars)
{
    mostra(false);
    form->resize(form->estensione());
    QTest::qWait(10);
    EXPECT_FALSE(barreVisibili());
    EXPECT_EQ(form->superficie()->geometry(), QRect(QPoint(0, 0), form->estensione()));
    EXPECT_EQ(form->controllo(c::F1)->mapTo(form.get(), QPoint(0, 0)), QPoint(80, 384) * (form->logicalDpiX() / 96.0));
    // Tabbing to the last control and back scrolls nothing.
    for (int passo = 0; passo < 19; ++passo)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(form->superficie()->pos(), QPoint(0, 0));
}

} // namespace
