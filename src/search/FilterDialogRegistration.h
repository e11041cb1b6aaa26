#pragma once
// Hands the list templates (forms/) the factories of the filter dialogs that live here.

namespace quaro::search {

// Registers the filter dialogs of both generations with the templates; repeating it changes nothing.
void registraDialogosDeFiltro();

}  // namespace quaro::search
