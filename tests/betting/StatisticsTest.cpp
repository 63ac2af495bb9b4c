// The Tài Xỉu statistics: the charts' sliding window, their points, and the popup reached from
// the navigator.
#include "TaiXiuFixture.h"
#include "betting/TaiXiuThongKe.h"
#include "betting/ThongKe1.h"
#include "popups/PopupNavigator.h"

namespace {

// Results reach the charts either straight through ViewXucxac, three dice a call, or by playing a
// round to its settlement. The tests then read the chart's own lists of points, segments and
// results, and the positions of the two holders that slide. The popup is judged by its height: 0
// when open, 2000 when put away.
class Statistics : public TaiXiuFixture {
protected:
    TaiXiuThongKe* Popup() const { return TaiXiuThongKe::Of(table->gameObject); }
    // Null when the table has no popup, so the tests check it before use.
    ThongKe1* Charts() const { return Popup() ? Popup()->thongke1 : nullptr; }
};

TEST_F(Statistics, TheWindowSlidesOneColumnPerRoundOnceFull) {
    Open();
    ThongKe1* charts = Charts();
    ASSERT_NE(charts, nullptr);
    // The number of columns, which is also the number of points a series keeps.
    const int window = charts->lineDocCount;
    ASSERT_GE(window, 2);
    const float diceX = charts->xucxacBig2->LocalPosition().x;
    const float sumX = charts->xucxacBig1->LocalPosition().x;
    charts->ViewXucxac(6, 6, 6);
    EXPECT_EQ(charts->listXucXac1.size(), 1u);
    EXPECT_TRUE(charts->listLine1.empty()) << "first round: no segment";
    // The first die's 6 sits at 109 on the dice chart; the sum has its own scale, with 18, the
    // highest, at 90 and 3, the lowest, at -114.
    EXPECT_FLOAT_EQ(charts->listXucXac1[0]->LocalPosition().y, 109);
    EXPECT_FLOAT_EQ(charts->listXucxacTong[0]->LocalPosition().y, 90);
    charts->ViewXucxac(1, 1, 1);
    EXPECT_EQ(charts->listLineTong.size(), 1u);
    EXPECT_FLOAT_EQ(charts->listXucxacTong[1]->LocalPosition().y, -114);
    // Two rounds are already in, so counting from 2 fills the window exactly. The first die stays
    // within 1 to 6.
    for (int r = 2; r < window; ++r) charts->ViewXucxac(1 + r % 6, 2, 3);
    h->Advance(0.2);
    EXPECT_FLOAT_EQ(charts->xucxacBig2->LocalPosition().x, diceX) << "not full yet: no slide";
    // One round more than the window holds: the oldest point drops out and both charts move left
    // by one cell.
    charts->ViewXucxac(4, 5, 6);
    h->Advance(0.1 + 2 * STEP);
    for (auto* series : {&charts->listXucXac1, &charts->listXucXac2, &charts->listXucXac3, &charts->listXucxacTong})
        EXPECT_EQ(series->size(), static_cast<size_t>(window));
    // Segments join neighbouring points, so there is one fewer of them than points.
    for (auto* lines : {&charts->listLine1, &charts->listLine2, &charts->listLine3, &charts->listLineTong})
        EXPECT_EQ(lines->size(), static_cast<size_t>(window - 1));
    EXPECT_NEAR(charts->xucxacBig2->LocalPosition().x, diceX - charts->cellWidthTable2, 0.01);
    EXPECT_NEAR(charts->xucxacBig1->LocalPosition().x, sumX - charts->cellWidthTable2, 0.01);
    // Unlike the points, this list is not cut to the window.
    EXPECT_EQ(charts->listKetQuaXucxacTong.size(), static_cast<size_t>(window + 1)) << "the results are all kept";
}

TEST_F(Statistics, SumPointsAreMarkedBigOrSmall) {
    Open();
    ThongKe1* charts = Charts();
    ASSERT_NE(charts, nullptr);
    charts->ViewXucxac(6, 6, 6);
    charts->ViewXucxac(1, 1, 1);
    // The number is a Text on the point's first child, while the point's own colour is on its
    // Image, so the two are checked apart.
    auto label = [](engine::GameObject* point) { return point->Child(0)->GetComponent<engine::Text>(); };
    auto image = [](engine::GameObject* point) { return point->GetComponent<engine::Image>(); };
    EXPECT_EQ(label(charts->listXucxacTong[0])->text, "18");
    EXPECT_EQ(image(charts->listXucxacTong[0])->color.r, 230) << "big: red point";
    EXPECT_EQ(label(charts->listXucxacTong[0])->color.g, 255) << "big: white label";
    EXPECT_EQ(label(charts->listXucxacTong[1])->color.g, 40) << "small: red label";
}

TEST_F(Statistics, EveryResultReachesTheChartsAndTheNavigatorOpensThem) {
    Open();
    ASSERT_TRUE(UntilSettled());
    ASSERT_NE(Charts(), nullptr);
    // One settled round adds exactly one result.
    EXPECT_EQ(Charts()->listKetQuaXucxacTong.size(), 1u);
    ASSERT_TRUE(h->Tap("DiskShake/BtnNavigator"));
    h->Advance(0.4);
    ASSERT_TRUE(h->IsShown("DiskShake/PopupNavigator/BtnThongKe")) << "the statistics row is offered";
    ASSERT_TRUE(h->Tap("DiskShake/PopupNavigator/BtnThongKe"));
    h->Advance(0.7);
    EXPECT_TRUE(Popup()->IsOpen());
    EXPECT_NEAR(Popup()->gameObject->anchoredPosition.y, 0, 0.5);
    h->Back();  // the back key closes the statistics before anything else
    h->Advance(0.6);
    EXPECT_NEAR(Popup()->gameObject->anchoredPosition.y, 2000, 0.5);
    // The same key press must not bring the navigator up behind the closing popup.
    EXPECT_FALSE(h->IsShown("DiskShake/PopupNavigator/BtnThongKe"));
    // Opened again to try the other way out, the popup's own quit button.
    Popup()->Open();
    h->Advance(0.4);
    Popup()->OnQuitClick();
    h->Advance(0.6);
    EXPECT_NEAR(Popup()->gameObject->anchoredPosition.y, 2000, 0.5);
}

TEST_F(Statistics, AGridOfOneColumnNeverFailsToDrop) {
    Open();
    ThongKe1* charts = Charts();
    ASSERT_NE(charts, nullptr);
    // With one column each new round pushes out the only point there is, and there are never two
    // points to join.
    charts->lineDocCount = 1;
    for (int r = 0; r < 5; ++r) charts->ViewXucxac(2, 3, 4);
    h->Advance(0.3);
    EXPECT_LE(charts->listXucXac1.size(), 1u);
    // No column at all: here it is enough that the calls and the slide come to an end.
    charts->lineDocCount = 0;
    for (int r = 0; r < 3; ++r) charts->ViewXucxac(2, 3, 4);
    h->Advance(0.3);
    SUCCEED();
}

}  // namespace
