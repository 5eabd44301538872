#include "model/queries/RequetesVisu_Eleve.h"

#include "core/Chaines.h"
#include "platform/Collation.h"

namespace model::queries {

using model::assessment::TypeEtatAttestation;
using M = TypeModeNomEtPrenom;

namespace {

// " " and the text, when it is not empty.
void AjouterSiPresent(String& r, StringView ATexte) {
  if (!ATexte.empty()) (r += u' ') += ATexte;
}

// Everything after the first blank; the whole text when it has none.
String ApresPremierBlanc(const String& ATexte) {
  const size_t blanc = ATexte.find(u' ');
  return blanc == String::npos ? ATexte : ATexte.substr(blanc + 1);
}

}  // namespace

String TRequetesVisuEleve::StrPremierPrenom(const TypeEleve& AEleve) {
  const String& prenom = AEleve.Prenom;
  if (prenom.empty()) return {};
  const String minuscules = platform::EnMinuscules(prenom);
  String r;
  r.reserve(prenom.size());
  for (size_t i = 0; i < prenom.size(); ++i) {
    if (i >= 3 && minuscules[i] == u' ') break;
    const bool garderCasse = i == 0 || minuscules[i - 1] == u'-';
    r += garderCasse ? prenom[i] : minuscules[i];
  }
  return r;
}

String TRequetesVisuEleve::StrNomEtPrenomSelonMode(const TypeEleve& AEleve, M AMode) {
  const String& nom = AEleve.Nom;
  const String& prenom = AEleve.Prenom;
  switch (AMode) {
    case M::MNP_Nom:
      return nom;
    case M::MNP_Prenom:
      return prenom;
    case M::MNP_Nom_Prenom:
      return prenom.empty() ? nom : nom + u" " + StrPremierPrenom(AEleve);
    case M::MNP_Nom_IPrenom:
      return prenom.empty() ? nom : nom + u" " + Initiale(prenom) + u".";
    case M::MNP_INom_IPrenom: {
      String r = Initiale(nom) + Initiale(prenom);
      if (r.size() == 1) r += u'.';
      return r;
    }
    case M::MNP_IPrenom_Nom:
      return prenom.empty() ? nom : Initiale(prenom) + u". " + nom;
    case M::MNP_Prenom_Nom:
      return prenom.empty() ? nom : StrPremierPrenom(AEleve) + u" " + nom;
    case M::MNP_1er_Prenom: {
      String r = prenom;
      core::TMethodesChaine::CompterEtEnleverLesBlancsAuDebutEtALaFin(r);
      return r.substr(0, r.find(u' '));
    }
    case M::MNP_2eme_Prenom:
      return ApresPremierBlanc(AEleve.Prenom2);
    case M::MNP_3eme_Prenom:
      return ApresPremierBlanc(AEleve.Prenom3);
    case M::MNP_Prenoms: {
      String r = prenom;
      AjouterSiPresent(r, AEleve.Prenom2);
      AjouterSiPresent(r, AEleve.Prenom3);
      return r;
    }
    case M::MNP_Nom_Prenoms: {
      String r = nom;
      AjouterSiPresent(r, prenom);
      AjouterSiPresent(r, AEleve.Prenom2);
      AjouterSiPresent(r, AEleve.Prenom3);
      return r;
    }
    default:  // the civility layouts: students have none
      return {};
  }
}

String TRequetesVisuEleve::StrNomEtPrenom(Cardinal ANumero, M AMode) {
  const TypeEleve* e = FTableEleve->Lire(ANumero);
  return e ? StrNomEtPrenomSelonMode(*e, AMode) : String();
}

String TRequetesVisuEleve::StrProvenance(Cardinal ANumero) const {
  const TypeEleve* e = FTableEleve->Lire(ANumero);
  const model::shared::TypeProvenance* p = e ? FTableProvenance->Lire(e->NumeroProvenance) : nullptr;
  return p ? p->LibelleLong.TexteSansControle() : String();
}

String TRequetesVisuEleve::StrAttestation(Cardinal ANumero, TypeEtatAttestation TypeEleve::*AChamp) const {
  const TypeEleve* e = FTableEleve->Lire(ANumero);
  if (!e) return {};
  switch (e->*AChamp) {
    case TypeEtatAttestation::ATT_Delivree:
      return u"Délivrée";
    case TypeEtatAttestation::ATT_NonDelivree:
      return u"Non délivrée";
    default:
      return u"Non renseigné";
  }
}

String TRequetesVisuEleve::StrASSR1(Cardinal ANumero) const { return StrAttestation(ANumero, &TypeEleve::ASSR1); }
String TRequetesVisuEleve::StrASSR2(Cardinal ANumero) const { return StrAttestation(ANumero, &TypeEleve::ASSR2); }
String TRequetesVisuEleve::StrPSC1(Cardinal ANumero) const { return StrAttestation(ANumero, &TypeEleve::PSC1); }

String TRequetesVisuEleve::StrListeASSR(Cardinal ANumero) const {
  const TypeEleve* e = FTableEleve->Lire(ANumero);
  const bool assr1 = e && e->ASSR1 == TypeEtatAttestation::ATT_Delivree;
  const bool assr2 = e && e->ASSR2 == TypeEtatAttestation::ATT_Delivree;
  if (assr1 && assr2) return u"ASSR 1 et 2";
  if (assr1) return u"ASSR 1";
  if (assr2) return u"ASSR 2";
  return u"Aucune";
}

bool TRequetesVisuEleve::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<IRequetesVisuIndividuMessage>(this, AIID, AObjet) ||
         objectdb::TRequetesXi::GetInterfacePropre(AIID, AObjet);
}

}  // namespace model::queries
