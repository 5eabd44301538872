#pragma once
// A language module holding the given texts ("<chaine cle=...>" lines),
// installed as the program's resources for the scope's length; the
// dictionary is rebuilt on entry and on exit.
#include <string>

#include "core/Langue.h"
#include "core/Traduction.h"

namespace business::people::essai {

class TModuleLangue {
 public:
  explicit TModuleLangue(const std::string& AChaines);
  ~TModuleLangue();
  TModuleLangue(const TModuleLangue&) = delete;
  TModuleLangue& operator=(const TModuleLangue&) = delete;
};

// The French texts of the media the tests name.
extern const std::string kTextesMedias;

}  // namespace business::people::essai
