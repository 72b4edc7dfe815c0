/*
 * Checks withObservationTracking through a small model whose getters report reads and whose
 * setters report writes to a registrar. The tests cover four cases: one notification after the
 * first write of a read property, nested scopes keeping their reads to themselves, untracked reads
 * ignored, and the notification arriving on the writing thread when writers race.
 */
#include "Observation/ObservationRegistrar.h"
#include "Observation/ObservationTracking.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using Observation::ObservationRegistrar;
using Observation::withObservationTracking;

namespace {

// An observable object as the system's models write them.
class Model {
public:
    // Each getter reports its property before loading it, so a read inside a tracking scope
    // registers that scope for later writes.
    int width() const
    {
        registrar_.access("width");
        return width_.load();
    }
    void setWidth(int width)
    {
        registrar_.withMutation("width", [&] { width_.store(width); });
    }
    int height() const
    {
        registrar_.access("height");
        return height_.load();
    }
    void setHeight(int height)
    {
        registrar_.withMutation("height", [&] { height_.store(height); });
    }

private:
    ObservationRegistrar registrar_;
    std::atomic<int> width_{0};
    std::atomic<int> height_{0};
};

} // namespace

TEST(ObservationTracking, tellsAReaderOnceAfterTheFirstWriteOfWhatItRead)
{
    Model model;
    std::vector<int> widthsSeen;
    const int read = withObservationTracking([&] { return model.width(); },
                                             [&] { widthsSeen.push_back(model.width()); });
    EXPECT_EQ(read, 0);

    // The tracking never read height, so writing height must not notify. The first width write
    // notifies once and its handler reads 7; the write of 8 finds the tracking already told.
    model.setHeight(5);
    EXPECT_TRUE(widthsSeen.empty());
    model.setWidth(7);
    model.setWidth(8);
    EXPECT_EQ(widthsSeen, std::vector<int>{7});
}

TEST(ObservationTracking, nestedTrackingKeepsItsReadsToItself)
{
    Model model;
    int outerChanges = 0;
    int innerChanges = 0;
    withObservationTracking(
        [&] {
            model.width();
            withObservationTracking([&] { model.height(); }, [&] { ++innerChanges; });
        },
        [&] { ++outerChanges; });

    // Height was read only inside the inner scope, so only the inner handler runs.
    model.setHeight(1);
    EXPECT_EQ(innerChanges, 1);
    EXPECT_EQ(outerChanges, 0);
    model.setWidth(1);
    EXPECT_EQ(outerChanges, 1);
}

TEST(ObservationTracking, readsOutsideTrackingAreNotRecorded)
{
    Model model;
    int changes = 0;
    model.width();
    // The tracked function reads nothing, so the earlier untracked read leaves no reader for
    // width.
    withObservationTracking([] {}, [&] { ++changes; });
    model.setWidth(3);
    EXPECT_EQ(changes, 0);
}

TEST(ObservationTracking, writersOnOtherThreadsTellReadersOnTheirOwnThread)
{
    Model model;
    std::atomic<int> changes{0};
    std::thread::id toldOn;
    withObservationTracking([&] { model.width(); }, [&] {
        toldOn = std::this_thread::get_id();
        ++changes;
    });

    // Several writers race for the one notification while a reader keeps tracking.
    std::vector<std::thread> writers;
    for (int i = 0; i < 4; ++i)
        writers.emplace_back([&, i] {
            for (int n = 0; n < 200; ++n)
                model.setWidth(i * 1000 + n);
        });
    std::atomic<int> readerChanges{0};
    for (int n = 0; n < 200; ++n)
        withObservationTracking([&] { model.width(); }, [&] { ++readerChanges; });
    for (auto& writer : writers)
        writer.join();

    // Only one of the 800 racing writes may deliver the first tracking's notification, and it must
    // run on a writer thread.
    EXPECT_EQ(changes.load(), 1);
    EXPECT_NE(toldOn, std::this_thread::get_id());
}
