#include "model/shared/Type_EtatAbsenceRepas.h"

namespace model::shared {

core::String EnsembleEtatAbsenceRepasEnTexte(const TypeSetEtatAbsenceRepas& AEnsemble) {
  static const char16_t* const kNoms[] = {u" EAR_Prevue,", u" EAR_Effective,", u" EAR_Validee,"};
  core::String r = u"[";
  AEnsemble.PourChaque([&](TypeEtatAbsenceRepas e) { r += kNoms[static_cast<int>(e)]; });
  // The last comma becomes the blank before the closing bracket.
  if (r.size() > 1) r.back() = u' ';
  return r + u"]";
}

}  // namespace model::shared
