// A dialog made on first use, a child of the window that owns the slot.
#pragma once

#include <functional>
#include <utility>

namespace picoran {

template <class Dialog>
class DialogSlot {
  public:
    explicit DialogSlot(std::function<Dialog*()> make) : make_(std::move(make)) {}

    Dialog& Get() {
        if (!made_) made_ = make_();
        return *made_;
    }
    // Nothing until first used.
    Dialog* IfMade() const { return made_; }

  private:
    std::function<Dialog*()> make_;
    Dialog* made_ = nullptr;  // owned by its parent window
};

}  // namespace picoran
