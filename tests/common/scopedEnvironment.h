#pragma once
// Sets an environment variable for one scope and puts back what was there, even when a check fails.

#include <QByteArray>

namespace zelrtest {

class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const QByteArray& value)
        : name(name), wasSet(qEnvironmentVariableIsSet(name)), previous(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedEnvironment() {
        if (wasSet)
            qputenv(name, previous);
        else
            qunsetenv(name);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name;
    bool wasSet;
    QByteArray previous;
};

} // namespace zelrtest
