// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "WordProcessor.h"

namespace platform {

// A word processor that tests drive: it writes down every call in order and
// fails the call named in `failAt` ("open", "visible", "selection", "goto",
// "paste"). Opening fails too for a file that is not there.
class FakeWordProcessor : public WordApplication, public std::enable_shared_from_this<FakeWordProcessor> {
public:
    std::vector<std::string> calls;
    std::string failAt;
    bool visible = false;
    OpenFailed showFailed;  // what the program asked to be told of a late refusal

    bool openDocument(const std::string& fileName) override;
    bool setVisible(bool v) override;
    std::shared_ptr<WordSelection> selection() override;
    void setShowFailed(OpenFailed failed) override { showFailed = std::move(failed); }
};

}  // namespace platform
