#pragma once
// The base's timetable-import settings. Declared ahead of its own work: the base
// creates, resets and owns it; its values, setters and commands come with
// that work, and until then it receives no command.
#include "objectdb/ConventionTable.h"
#include "objectdb/ParametresBase.h"

namespace model::params {

class TParametresZkt : public objectdb::TParametresBase, public objectdb::TMarqueProvisoire {
 public:
  core::String NomClasse() const override { return u"TParametresZkt"; }
  void Initialiser() override {}
  void TraiterCommandeModification(core::Integer, core::TDictionnaireParametres&) override {}
};

}  // namespace model::params
