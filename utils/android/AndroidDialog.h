#pragma once

#include <atomic>
#include <memory>
#include <string>

namespace Utils::AndroidPermissions {

// A system dialog with one button, which only that button closes. The platform may report the
// press from its own user-interface thread; the main thread polls isPressYes. Keep the dialog in
// a shared_ptr: the platform's listener holds it until the press.
class AndroidDialog : public std::enable_shared_from_this<AndroidDialog> {
public:
    AndroidDialog(std::string title, std::string messageText, std::string yesText)
        : _mTitle(std::move(title)), _mMessage(std::move(messageText)), _mYes(std::move(yesText)) {}

    // Shows the dialog through the current world's device bridge.
    void ShowDialog();

    std::atomic<bool> isPressYes{false};

private:
    std::string _mTitle;
    std::string _mMessage;
    std::string _mYes;
};

// The button's listener: marks its dialog pressed, on whatever thread the platform calls it.
class PositiveButtonListener {
public:
    explicit PositiveButtonListener(std::shared_ptr<AndroidDialog> dialog) : mDialog(std::move(dialog)) {}
    void onClick() const { mDialog->isPressYes.store(true); }

private:
    std::shared_ptr<AndroidDialog> mDialog;
};

}  // namespace Utils::AndroidPermissions
