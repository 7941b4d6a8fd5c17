#pragma once

#include <string>
#include <string_view>

#include "platform/display/Clip.h"

namespace fuselo {

class LanguageSelector;

/// A clip that swaps its content for a component of the services as soon as they are ready. It
/// always has the component's own size.
class BrandPlaceholder : public Clip, public TwoStep {
public:
    void init() override;
    void setSize() { setScale(1); }

protected:
    explicit BrandPlaceholder(std::string_view componentType) : componentType_(componentType) {}

    virtual void adopt(const Ref<Clip>& /*component*/) {}

private:
    void fill();

    std::string_view componentType_;
};

class Logo : public BrandPlaceholder {
public:
    Logo();

    std::string uniqueIdentifier = "More_Games_Button_CustomButton";
};

class LanguageSelect : public BrandPlaceholder {
public:
    static constexpr std::string_view DROP_DOWN_DIRECTION_UP = "up";
    static constexpr std::string_view DROP_DOWN_DIRECTION_DOWN = "down";

    LanguageSelect();

    const std::string& direction() const { return direction_; }
    void setDirection(std::string_view direction);

    void setWidth(double /*width*/) override { setSize(); }
    void setHeight(double /*height*/) override { setSize(); }

private:
    void adopt(const Ref<Clip>& component) override;

    Ref<LanguageSelector> implementation_;
    std::string direction_{DROP_DOWN_DIRECTION_UP};
};

}  // namespace fuselo
