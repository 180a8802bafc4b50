#pragma once

#include <cstdint>
#include <random>

// The window's pseudo-random generator: uniform integers, seeded once.
class Zufall
{
public:
    void saeen(std::uint32_t keim) { m_erzeuger.seed(keim); }
    // A uniformly distributed integer from 0 to anzahl − 1; anzahl > 0.
    int ziehe(int anzahl) { return std::uniform_int_distribution<int>(0, anzahl - 1)(m_erzeuger); }

private:
    std::mt19937 m_erzeuger;
};
