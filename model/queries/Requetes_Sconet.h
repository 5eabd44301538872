#pragma once
// Guardians' identifiers in the national student registry import. A value
// below 100000 is a registry identifier; 4294967295 means none; 100000 or
// more is a translated identifier, a registry identifier plus 100000, which
// keeps a registry value free while a guardian waits for it. Holds the
// guardian table, owns nothing; main thread only.
#include <functional>

#include "core/Types.h"
#include "objectdb/BaseXi.h"

namespace model::shared {
class TXiResponsable;
}  // namespace model::shared

namespace model::queries {

using core::Cardinal;

class TRequetesSconet : public objectdb::TRequetesXi {
 public:
  explicit TRequetesSconet(model::shared::TXiResponsable* ATableResponsable) : FTableResponsable(ATableResponsable) {}

  static bool EstValideIdentSconet(Cardinal AIdentSconet);
  static bool NEstPasValoriseIdentSconet(Cardinal AIdentSconet);
  static bool EstTranslatedIdentSconet(Cardinal AIdentSconet);
  // None and translated values stay.
  static Cardinal IdentSconetToTranslatedIdentSconet(Cardinal AIdentSconet);
  // None stays; a translated value gives its registry form, a registry
  // value its translated form.
  static Cardinal TranslatedIdentSconetToIdentSconet(Cardinal AIdentSconet);

  // No guardian but the one ignored holds the value, nor its translated
  // form. None is never available, nor an invalid value when it must be valid.
  bool EstUnIdentSconetDisponiblePourLesResponsables(Cardinal AIdentSconet, Cardinal ANumeroResponsableAIgnorer,
                                                     bool ADoitEtreValide) const;
  // The guardian's registry identifier when it holds one (attributed by the
  // registry); else its own candidate (its ident, or the registry form of
  // its translated value) when free; else a free value drawn from the
  // process's random source; none for a missing guardian or when every
  // draw is taken.
  Cardinal DeterminerIdentSconetDisponiblePourLeResponsable(Cardinal ANumeroResponsable,
                                                            bool& AAttribueParSconet) const;

 protected:
  // Whether a row other than the one ignored holds the value.
  using TEstPris = std::function<bool(Cardinal AIdentSconet, Cardinal ANumeroAIgnorer)>;
  // The availability walk and the choice above, over any table's holders.
  static bool EstDisponible(Cardinal AIdentSconet, Cardinal ANumeroAIgnorer, bool ADoitEtreValide,
                            const TEstPris& AEstPris);
  static Cardinal DeterminerDisponible(Cardinal AIdentSconet, Cardinal AIdent, Cardinal ANumero,
                                       const TEstPris& AEstPris, bool& AAttribueParSconet);

 private:
  TEstPris PrisParUnResponsable() const;

  model::shared::TXiResponsable* FTableResponsable;  // not owned
};

}  // namespace model::queries
