#include "donneesweb/VlqHttpDivers.h"

#include "core/Traduction.h"
#include "donneesweb/LiaisonsXml.h"
#include "platform/Horloge.h"

namespace donneesweb {

using E = TypeGenreEspace;
using L = TypeLiaisonXml;
using model::shared::TypeGenreInternetPublic;

String ChaineNombreSurDeuxChiffres(Cardinal ANombre, bool AAvecZero) {
  const std::string s = std::to_string(ANombre);
  String r(s.begin(), s.end());
  return AAvecZero && ANombre < 10 ? u"0" + r : r;
}

String CleMois(int AMois, bool AFormeLongue) {
  static const char16_t* const kLongues[] = {u"Janvier", u"Fevrier", u"Mars", u"Avril", u"Mai", u"Juin",
                                             u"Juillet", u"Aout", u"Septembre", u"Octobre", u"Novembre", u"Decembre"};
  static const char16_t* const kCourtes[] = {u"Jan.", u"Fev.", u"Mars", u"Avril", u"Mai", u"Juin",
                                             u"Juil.", u"Aout", u"Sept.", u"Oct.", u"Nov.", u"Dec."};
  if (AMois < 1 || AMois > 12) return {};
  return String(u"VlqConst") + (AFormeLongue ? kLongues : kCourtes)[AMois - 1];
}

String StrMois(bool AFormeLongue, core::TDateTime ADate) {
  int annee, mois, jour;
  platform::DecoderDate(ADate, annee, mois, jour);
  return core::Traduire(CleMois(mois, AFormeLongue));
}

TypeGenreInternetPublic TInternetDivers::GetPublicDEspace(TypeGenreEspace AGenreEspace) {
  switch (AGenreEspace) {
    case E::Espace_Professeur: return TypeGenreInternetPublic::InternetPublic_Professeur;
    case E::Espace_Eleve: return TypeGenreInternetPublic::InternetPublic_Eleve;
    case E::Espace_Entreprise: return TypeGenreInternetPublic::InternetPublic_MaitreDeStage;
    case E::Espace_Academie: return TypeGenreInternetPublic::InternetPublic_Inspecteur;
    case E::Espace_Etablissement: return TypeGenreInternetPublic::InternetPublic_Personnel;
    default: return TypeGenreInternetPublic::InternetPublic_Parent;
  }
}

String& TReglageTelechargementClient::Hote() {
  static String hote;
  return hote;
}

String UrlTelechargementClient() {
  return TReglageTelechargementClient::Hote() + u"/Telecharger-VelmareClient-" + ChaineNombreSurDeuxChiffres(12, false) +
         u"-" + ChaineNombreSurDeuxChiffres(0, false) + u"-" + ChaineNombreSurDeuxChiffres(0, true) + u"-" +
         ChaineNombreSurDeuxChiffres(17, false) + u".php";
}

namespace {

// The bindings of a space kind's user and member; null for any other kind.
struct TLiaisonsEspace {
  const webclient::TLiaisonXml* Utilisateur;
  const webclient::TLiaisonXml* Membre;
};

TLiaisonsEspace LiaisonsDEspace(TypeGenreEspace AGenreEspace) {
  const auto l = [](L g) { return static_cast<const webclient::TLiaisonXml*>(&LiaisonXml(g)); };
  switch (AGenreEspace) {
    case E::Espace_Professeur:
    case E::Mobile_Professeur: return {l(L::Professeur), l(L::Professeur)};
    case E::Espace_Parent:
    case E::Mobile_Parent: return {l(L::Responsable), l(L::Eleve)};
    case E::Espace_Eleve:
    case E::Mobile_Eleve: return {l(L::Eleve), l(L::Eleve)};
    case E::Espace_Entreprise: return {l(L::MaitreDeStage), l(L::Eleve)};
    case E::Espace_Academie: return {l(L::InspecteurPedagogique), l(L::Professeur)};
    case E::Espace_Etablissement: return {l(L::Personnel), l(L::Personnel)};
    default: return {nullptr, nullptr};
  }
}

bool LireAvec(const webclient::TLiaisonXml* ALiaison, Cardinal& ANumero, TNoeudXml APere, core::StringView ANom) {
  ANumero = 0;
  if (ALiaison) webclient::TXmlDonneesProduit::GetNumeroNoeud(*ALiaison, ANumero, APere, ANom);
  return ANumero != 0;
}

}  // namespace

bool TXmlDonneesVelmare::GetNumeroUtilisateur(Cardinal& ANumero, TypeGenreEspace AGenreEspace, TNoeudXml APere,
                                              core::StringView ANom) {
  return LireAvec(LiaisonsDEspace(AGenreEspace).Utilisateur, ANumero, APere, ANom);
}

bool TXmlDonneesVelmare::GetNumeroMembre(Cardinal& ANumero, TypeGenreEspace AGenreEspace, TNoeudXml APere,
                                         core::StringView ANom) {
  return LireAvec(LiaisonsDEspace(AGenreEspace).Membre, ANumero, APere, ANom);
}

bool TXmlDonneesVelmare::GetClasseOuGroupe(Cardinal& ANumero, core::Integer& AGenre, TNoeudXml ANoeud,
                                           core::StringView ANom) {
  if (GetGenre(AGenre, ANoeud, ANom)) return true;
  if (AGenre == 1) return TXmlDonneesClasse::GetNumeroNoeud(ANumero, ANoeud, ANom);
  if (AGenre == 2) return TXmlDonneesGroupe::GetNumeroNoeud(ANumero, ANoeud, ANom);
  return true;
}

}  // namespace donneesweb
