#pragma once
// The screens of the edit page: one of each kind, made on first use and kept for the run, so a
// screen keeps what its controls hold between visits.

#include "appStates.h"

#include <QPointer>
#include <QWidget>

#include <typeindex>
#include <unordered_map>

class TEditHost;
class TfraEdit;

class TScreenCatalogue {
public:
    // The screens are made with host and live under owner.
    TScreenCatalogue(TEditHost& host, QWidget& owner) : FHost(host), FOwner(owner) {}

    // The screen that shows state, or nullptr for a state without one.
    TfraEdit* ForState(TAppEditState state);

    template <class TScreen>
    TScreen& Get() {
        QPointer<TfraEdit>& screen = FScreens[std::type_index(typeid(TScreen))];
        if (!screen)
            screen = adopt(new TScreen(FHost));
        return static_cast<TScreen&>(*screen);
    }
    // The screen of a type if it was made, else nullptr.
    template <class TScreen>
    TScreen* Made() const {
        const auto it = FScreens.find(std::type_index(typeid(TScreen)));
        return it == FScreens.end() ? nullptr : static_cast<TScreen*>(it->second.data());
    }

    // Every screen is dropped (a change of language): each is made again when next used.
    void DropAll();

private:
    TfraEdit* adopt(TfraEdit* screen);

    TEditHost& FHost;
    QWidget& FOwner;
    std::unordered_map<std::type_index, QPointer<TfraEdit>> FScreens;
};
