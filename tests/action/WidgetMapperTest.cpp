/*
 * Checks that a WidgetMapper lists a widget once for each map() call, in call order, and drops all
 * its entries when the widget is destroyed.
 */
#include <tarnkv/WidgetMapper.h>

#include <QWidget>

#include <gtest/gtest.h>

using Velmora::Tarn::Kv::WidgetMapper;

TEST(WidgetMapperTest, listsWhatItMapsInOrderUntilEachWidgetIsDestroyed)
{
    WidgetMapper mapper(nullptr);
    // On the heap, so that it can be destroyed while the mapper lives.
    auto* twice = new QWidget;
    QWidget once;
    QWidget last;

    mapper.map(twice);
    mapper.map(&once);
    mapper.map(twice);
    mapper.map(&last);
    EXPECT_EQ(mapper.widgets(), (QList<QWidget*>{twice, &once, twice, &last}));

    delete twice;
    EXPECT_EQ(mapper.widgets(), (QList<QWidget*>{&once, &last}));
}
