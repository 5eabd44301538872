#include "model/queries/RequetesVisu_Individu.h"

#include "core/Chaines.h"
#include "platform/Collation.h"

namespace model::queries {

using M = TypeModeNomEtPrenom;

String Initiale(StringView ATexte) {
  if (ATexte.empty()) return {};
  const char16_t c = ATexte[0];
  if (c < 0x80) return String(1, c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c);
  const bool paire = c >= 0xD800 && c <= 0xDBFF && ATexte.size() > 1;
  return platform::EnMajuscules(ATexte.substr(0, paire ? 2 : 1));
}

namespace {

String SansCivilite(StringView N, StringView F, M AMode) {
  String r;
  switch (AMode) {
    case M::MNP_Nom:
    case M::MNP_Civ_Nom:
      r = N;
      break;
    case M::MNP_Prenom:
    case M::MNP_1er_Prenom:
    case M::MNP_Prenoms:
      r = F;
      break;
    case M::MNP_Nom_Prenom:
    case M::MNP_Nom_Prenoms:
    case M::MNP_Civ_Nom_Prenom:
    case M::MNP_Civ_Nom_Prenoms:
      r.reserve(N.size() + F.size() + 1);
      r = N;
      if (!F.empty()) (r += u' ') += F;
      break;
    case M::MNP_Nom_IPrenom:
    case M::MNP_Civ_Nom_IPrenom:
      r = N;
      if (!F.empty()) ((r += u' ') += Initiale(F)) += u'.';
      break;
    case M::MNP_INom_IPrenom:
      if (!N.empty()) r = Initiale(N);
      if (!F.empty()) r += Initiale(F);
      core::TMethodesChaine::CompterEtEnleverLesBlancsAuDebutEtALaFin(r);
      if (r.size() == 1) r += u'.';
      break;
    case M::MNP_IPrenom_Nom:
    case M::MNP_Civ_IPrenom_Nom:
      if (!F.empty()) (r = Initiale(F)) += u'.';
      if (!N.empty()) (r += u' ') += N;
      break;
    case M::MNP_Prenom_Nom:
    case M::MNP_Civ_Prenom_Nom:
      r = F;
      if (!N.empty()) (r += u' ') += N;
      break;
    default:  // the second and third first names, and values beyond the list
      break;
  }
  return r;
}

}  // namespace

bool ModeAvecCivilite(M AMode) {
  switch (AMode) {
    case M::MNP_Civ_Nom:
    case M::MNP_Civ_Nom_Prenom:
    case M::MNP_Civ_Nom_Prenoms:
    case M::MNP_Civ_Nom_IPrenom:
    case M::MNP_Civ_IPrenom_Nom:
    case M::MNP_Civ_Prenom_Nom:
      return true;
    default:
      return false;
  }
}

String StrNomEtPrenomDePersonne(StringView ANom, StringView APrenom, StringView ACivilite, M AMode) {
  String r;
  if (ModeAvecCivilite(AMode) && !ACivilite.empty()) {
    r.reserve(ACivilite.size() + ANom.size() + APrenom.size() + 2);
    (r = ACivilite) += u' ';
    r += SansCivilite(ANom, APrenom, AMode);
  } else {
    r = SansCivilite(ANom, APrenom, AMode);
  }
  core::TMethodesChaine::CompterEtEnleverLesBlancsAuDebutEtALaFin(r);
  return r;
}

}  // namespace model::queries
