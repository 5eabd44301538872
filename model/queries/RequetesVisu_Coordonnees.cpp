#include "model/queries/RequetesVisu_Coordonnees.h"

namespace model::queries {

using model::shared::TypeCoordonnees;

String TelephoneGroupeParPaires(StringView ANumero) {
  const String t = model::shared::Rogner(ANumero);
  if (t.empty() || ANumero.size() > 10) return t;
  String r;
  r.reserve(14);
  for (size_t paire = 0; paire < 5; ++paire) {
    if (paire > 0) r += u' ';
    const size_t debut = std::min(2 * paire, t.size());
    r += StringView(t).substr(debut, 2);
  }
  return r;
}

String TRequetesVisuCoordonnees::StrPays(Cardinal ANumero) const {
  const TypeCoordonnees* c = FTableCoordonnees->Lire(ANumero);
  return c ? FRequetesVisuPays->StrLibelle(c->NumeroPays) : String();
}

String TRequetesVisuCoordonnees::StrVille(Cardinal ANumero) const {
  const TypeCoordonnees* c = FTableCoordonnees->Lire(ANumero);
  return c ? FRequetesVisuVille->StrLibelleDeVille(c->NumeroVille) : String();
}

String TRequetesVisuCoordonnees::StrDepartement(Cardinal ANumero) const {
  const TypeCoordonnees* c = FTableCoordonnees->Lire(ANumero);
  return c ? FTableDepartement->StrCodeDepartement(c->NumeroDepartement) : String();
}

String TRequetesVisuCoordonnees::StrTelFixe(Cardinal ANumero, bool AFormatte) const {
  const TypeCoordonnees* c = FTableCoordonnees->Lire(ANumero);
  if (!c) return {};
  return AFormatte ? TelephoneGroupeParPaires(c->TelephoneFixe) : c->TelephoneFixe;
}

String TRequetesVisuCoordonnees::StrTelPortable(Cardinal ANumero, TypeFormatTelephone AFormat) const {
  const TypeCoordonnees* c = FTableCoordonnees->Lire(ANumero);
  if (!c) return {};
  if (AFormat == TypeFormatTelephone::TFTP_Brute) return c->TelephonePortable.Numero;
  String numero = TelephoneGroupeParPaires(c->TelephonePortable.Numero);
  if (numero.empty() || AFormat != TypeFormatTelephone::TFTP_FormatteAvecIndicatif) return numero;
  const String indicatif = model::shared::Rogner(c->TelephonePortable.Indicatif);
  return indicatif.empty() ? numero : u"(" + indicatif + u") " + numero;
}

String TRequetesVisuCoordonnees::StrEmail(Cardinal ANumero) const {
  const TypeCoordonnees* c = FTableCoordonnees->Lire(ANumero);
  return c ? c->EMail : String();
}

}  // namespace model::queries
