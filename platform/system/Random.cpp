#include "Random.h"

namespace platform {

Random::Random() : engine_(std::random_device{}()) {}

Random& random() {
    static Random generator;
    return generator;
}

}  // namespace platform
