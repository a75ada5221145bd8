#pragma once
// Counts calls of the global operator new in this program, to prove that a piece of code allocates
// nothing. Linking allocationCounter.cpp replaces the global operator new and delete.

#include <cstddef>

namespace zelrtest {

std::size_t allocationCount();

} // namespace zelrtest
