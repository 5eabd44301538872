#include "model/queries/Requetes_MessageCP.h"

#include "core/ChainesRessources.h"
#include "core/Traduction.h"

namespace model::queries {

using core::Cardinal;
using core::String;

namespace {

constexpr const char16_t* kCleLibelleSupprime = u"VlqMessageLettreTypeSupprimee";
[[maybe_unused]] const bool kTexteSupprime = core::DeclarerTexteParDefaut(kCleLibelleSupprime, u"Supprim\u00E9");

// The field of row ANumero of ATable; empty for no table or no row.
template <class Xi, class M>
String TexteDe(Xi* ATable, Cardinal ANumero, M AChamp) {
  const auto* ligne = ATable && ANumero ? ATable->Lire(ANumero) : nullptr;
  return ligne ? ligne->*AChamp : String();
}

}  // namespace

String TRequetesMessageCP::NomFichierFichierExterneNumero(Cardinal ANumeroFichierExterne) const {
  return FTableFichierExterne ? FTableFichierExterne->NomFichier(ANumeroFichierExterne) : String();
}

String TRequetesMessageCP::LibelleLettreTypeNumero(Cardinal ANumeroLettreType, bool AAvecTexteSiVide) const {
  const auto* ligne = FTableLettreType && ANumeroLettreType ? FTableLettreType->Lire(ANumeroLettreType) : nullptr;
  if (!ligne) return {};
  if (AAvecTexteSiVide && ligne->Libelle.empty()) return core::Traduire(kCleLibelleSupprime);
  return ligne->Libelle;
}

String TRequetesMessageCP::LibelleLettreTypeNumero(Cardinal ANumeroLettreType, const String& ATexteSiInexistant) const {
  const auto* ligne = FTableLettreType && ANumeroLettreType ? FTableLettreType->Lire(ANumeroLettreType) : nullptr;
  return ligne ? ligne->Libelle : ATexteSiInexistant;
}

String TRequetesMessageCP::NomFichierLettreTypeNumero(Cardinal ANumeroLettreType) const {
  const auto* ligne = FTableLettreType && ANumeroLettreType ? FTableLettreType->Lire(ANumeroLettreType) : nullptr;
  return ligne ? NomFichierFichierExterneNumero(ligne->NumeroFichierExterne) : String();
}

String TRequetesMessageCP::LibelleLettreEnvoyeeNumero(Cardinal ANumeroLettreEnvoyee) const {
  return TexteDe(FTableLettreEnvoyee, ANumeroLettreEnvoyee, &model::shared::TypeLettreEnvoyee::LibelleLettreType);
}

String TRequetesMessageCP::LibelleSMSTypeNumero(Cardinal ANumeroSMSType) const {
  return TexteDe(FTableSMSType, ANumeroSMSType, &model::shared::TypeSMSType::Libelle);
}

String TRequetesMessageCP::JQSMIDSMSEnvoyeNumero(Cardinal ANumeroSMSEnvoye) const {
  return TexteDe(FTableSMSEnvoye, ANumeroSMSEnvoye, &model::shared::TypeSMSEnvoye::JQSMID);
}

}  // namespace model::queries
