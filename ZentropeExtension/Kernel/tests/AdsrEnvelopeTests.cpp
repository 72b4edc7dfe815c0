#include "ZentropeExtension/Kernel/AdsrEnvelope.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Zentrope;

namespace {

using State = AdsrEnvelope::State;

// The envelope as the kernel sets it up: 5 ms attack, no decay, full sustain, 20 ms release.
AdsrEnvelope kernelEnvelope(double sampleRate = 44100.0)
{
    AdsrEnvelope envelope;
    envelope.setSampleRate(sampleRate);
    envelope.setTimes(0.005, 0.0, 1.0, 0.02);
    return envelope;
}

// Steps until the envelope leaves `state`; returns the samples taken, the last included.
int samplesIn(AdsrEnvelope& envelope, State state)
{
    int count = 0;
    while (envelope.state == state && count < 1'000'000) {
        envelope.next();
        ++count;
    }
    return count;
}

TEST(AdsrEnvelope, derivesEachCoefficientFromItsTimeAndTheRate)
{
    struct Row { double seconds, rate, expected; };
    for (const Row& row : {Row{0.005, 44100.0, std::exp(-1.0 / 220.5)}, Row{0.02, 48000.0, std::exp(-1.0 / 960.0)},
                           Row{0.0, 44100.0, 0.0}, Row{-1.0, 44100.0, 0.0},
                           Row{0.00001, 44100.0, std::exp(-1.0)}}) // under one sample: one sample
        EXPECT_DOUBLE_EQ(AdsrEnvelope::coefficientFor(row.seconds, row.rate), row.expected) << row.seconds;

    AdsrEnvelope envelope = kernelEnvelope();
    EXPECT_DOUBLE_EQ(envelope.attackCoefficient, std::exp(-1.0 / 220.5));
    EXPECT_EQ(envelope.decayCoefficient, 0.0);
    envelope.setSampleRate(22050.0);
    EXPECT_DOUBLE_EQ(envelope.releaseCoefficient, std::exp(-1.0 / 441.0));
}

TEST(AdsrEnvelope, risesHoldsAndReleasesAlongItsExponentials)
{
    AdsrEnvelope envelope = kernelEnvelope();
    EXPECT_EQ(envelope.next(), 0.0f);

    envelope.gateOn();
    EXPECT_EQ(envelope.state, State::attack);
    EXPECT_FLOAT_EQ(envelope.next(), static_cast<float>(1.0 - envelope.attackCoefficient));
    // 1 - a^n reaches within 1e-5 of 1 after ceil(ln 1e-5 / ln a) samples: 2,539 at 44.1 kHz.
    EXPECT_EQ(1 + samplesIn(envelope, State::attack), 2539);
    EXPECT_EQ(envelope.value, 1.0);
    EXPECT_EQ(envelope.next(), 1.0f); // no decay time: straight to the sustain level
    EXPECT_EQ(envelope.state, State::sustain);
    EXPECT_EQ(envelope.next(), 1.0f);

    envelope.gateOff();
    EXPECT_EQ(envelope.state, State::release);
    EXPECT_FLOAT_EQ(envelope.next(), static_cast<float>(envelope.releaseCoefficient));
    // r^n falls to 1e-5 after ceil(ln 1e-5 / ln r) samples: 10,155 at 44.1 kHz.
    EXPECT_EQ(1 + samplesIn(envelope, State::release), 10155);
    EXPECT_EQ(envelope.value, 0.0);
}

TEST(AdsrEnvelope, decaysToASustainLevelAndClampsItsOutput)
{
    AdsrEnvelope envelope;
    envelope.setTimes(0.0, 0.1, 0.8, 0.2);
    envelope.gateOn();
    EXPECT_EQ(envelope.state, State::decay);
    EXPECT_FLOAT_EQ(envelope.next(), static_cast<float>((1.0 - 0.8) * envelope.decayCoefficient + 0.8));
    samplesIn(envelope, State::decay);
    EXPECT_EQ(envelope.value, 0.8);

    envelope.setTimes(0.0, 0.0, 1.5, 0.0);
    EXPECT_EQ(envelope.next(), 1.0f);
    envelope.setTimes(0.0, 0.0, -0.5, 0.0);
    EXPECT_EQ(envelope.next(), 0.0f);
}

TEST(AdsrEnvelope, retriggersFromItsPresentLevelAndStopsAtOnceWithoutARelease)
{
    AdsrEnvelope envelope = kernelEnvelope();
    envelope.gateOn();
    for (int i = 0; i < 3000; ++i)
        envelope.next();
    envelope.gateOff();
    for (int i = 0; i < 600; ++i)
        envelope.next();
    const double released = envelope.value;
    ASSERT_GT(released, 0.1);
    envelope.gateOn();
    EXPECT_FLOAT_EQ(envelope.next(), static_cast<float>((released - 1.0) * envelope.attackCoefficient + 1.0));

    envelope.setTimes(0.005, 0.0, 1.0, 0.0);
    envelope.gateOff();
    EXPECT_EQ(envelope.state, State::idle);
    EXPECT_EQ(envelope.value, 0.0);
    envelope.gateOff(); // idle stays idle
    EXPECT_EQ(envelope.state, State::idle);
}

} // namespace
