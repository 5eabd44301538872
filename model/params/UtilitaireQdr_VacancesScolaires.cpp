#include "model/params/UtilitaireQdr_VacancesScolaires.h"

#include <cmath>

#include "core/Calendrier.h"
#include "core/Langue.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "webserver/XmlDonnees.h"

namespace model::params {

namespace {

using webserver::TXmlDonnees;

struct TDateLue {
  int Annee, Mois, Jour;
};

// yyyy-mm-dd: characters 1 to 4 the year, 6 to 7 the month, 9 to 10 the day.
TDateLue LireDate(const std::u16string& ATexte, const char* AAttribut, const std::filesystem::path& AFichier) {
  auto nombre = [&](size_t ADebut, size_t ALongueur) {
    int n = 0;
    for (size_t i = ADebut; i < ADebut + ALongueur; ++i) {
      const char16_t c = i < ATexte.size() ? ATexte[i] : u'?';
      if (c < u'0' || c > u'9')
        throw EVacancesScolaires("Date invalide dans " + AFichier.string() + " : attribut \"" + AAttribut +
                                 "\" = \"" + platform::U8(ATexte) + "\"");
      n = n * 10 + (c - u'0');
    }
    return n;
  };
  TDateLue d{nombre(0, 4), nombre(5, 2), nombre(8, 2)};
  if (d.Mois < 1 || d.Mois > 12 || d.Jour < 1 ||
      d.Jour > core::TMethodesCalendrier::NombreJours(static_cast<Word>(d.Annee), static_cast<core::Byte>(d.Mois)))
    throw EVacancesScolaires("Date invalide dans " + AFichier.string() + " : attribut \"" + AAttribut + "\" = \"" +
                             platform::U8(ATexte) + "\"");
  return d;
}

TDateTime Date(int AAnnee, int AMois, int AJour) { return platform::EncoderDate(AAnnee, AMois, AJour); }

}  // namespace

core::StringView LibelleZoneDeVacances(TypeZoneDeVacances AZone) {
  static const char16_t* const kLibelles[] = {u"",         u"A",         u"B",      u"C",       u"Corse",
                                              u"Guadeloupe", u"Martinique", u"Guyane", u"Réunion", u"Mayotte",
                                              u"Calédonie", u"Polynésie", u"StPierreMiquelon", u"WallisFutuna"};
  const auto i = static_cast<size_t>(AZone);
  return i < std::size(kLibelles) ? kLibelles[i] : u"";
}

TRecuperateurDatesAnneeScolaireZone::TRecuperateurDatesAnneeScolaireZone(TypeZoneDeVacances AZone,
                                                                         TDateTime ADateDepartPourCalcul,
                                                                         TDateTime ADateLimitePourCalcul,
                                                                         const std::filesystem::path& ADossier)
    : FZone(AZone) {
  int a, m, j;
  platform::DecoderDate(ADateDepartPourCalcul, a, m, j);
  if (AnneeCivile()) {
    const double jour = std::floor(ADateDepartPourCalcul);
    if (std::fabs(Date(a + 1, 1, 1) - jour) < std::fabs(jour - Date(a, 1, 1))) ++a;
  } else if (ADateLimitePourCalcul > 0 && ADateLimitePourCalcul <= Date(a, 8, 1)) {
    --a;
  }
  FAnneePourCalcul = static_cast<Word>(a);
  if (FZone == TypeZoneDeVacances::ZoneNulle) return;
  const auto dossier = ADossier.empty() ? core::TChangementDeLangue::DossierProgramme() : ADossier;
  const auto fichier = dossier / platform::U8(kNomFichierVacances);
  std::error_code ec;
  if (std::filesystem::exists(fichier, ec)) Lire(fichier);
}

bool TRecuperateurDatesAnneeScolaireZone::AnneeCivile() const {
  return FZone == TypeZoneDeVacances::ZoneCaledonie || FZone == TypeZoneDeVacances::ZoneWallisFutuna;
}

void TRecuperateurDatesAnneeScolaireZone::Lire(const std::filesystem::path& AFichier) {
  webserver::TDocumentXml document;
  const auto resultat = document.Document.ChargerFichier(AFichier);
  if (!resultat.Ok) throw EVacancesScolaires("Fichier " + AFichier.string() + " illisible : " + resultat.Message);
  const core::String chemin =
      u"//calendrier/zone[@libelle='" + core::String(LibelleZoneDeVacances(FZone)) + u"']/vacances";
  const auto noeuds = TXmlDonnees::SelectionnerNoeuds(TXmlDonnees::GetRacine(document), chemin);

  const int A = FAnneePourCalcul;
  bool modeS = false;
  for (size_t i = 0; i < noeuds.size(); ++i) {
    core::String debut, fin;
    TXmlDonnees::GetAttribut(debut, noeuds[i], u"debut");
    TXmlDonnees::GetAttribut(fin, noeuds[i], u"fin");
    const TDateLue d = LireDate(debut, "debut", AFichier), f = LireDate(fin, "fin", AFichier);
    // The first holiday decides: one ending before July means years from January.
    if (i == 0) modeS = f.Mois < 7;
    const bool finTropTot = modeS ? (f.Annee < A - 1 || (f.Annee == A - 1 && f.Mois < 12))
                                  : (f.Annee < A || (f.Annee == A && f.Mois < 8));
    if (finTropTot) continue;
    if (d.Annee > A + 1 || (d.Annee == A + 1 && d.Mois > (modeS ? 1 : 8))) break;
    TypePlageVacances plage{Date(d.Annee, d.Mois, d.Jour), Date(f.Annee, f.Mois, f.Jour)};
    if (modeS) {
      if (d.Annee == A - 1 && d.Mois < 12) plage.DateDebut = Date(d.Annee, 12, 1);
      if (f.Annee == A + 1 && f.Mois > 1) plage.DateFin = Date(f.Annee, 1, 31);
    } else {
      if (d.Annee == A && d.Mois < 8) plage.DateDebut = Date(d.Annee, 7, 31);
      if (f.Annee == A + 1 && f.Mois > 8) plage.DateFin = Date(f.Annee, 8, 31);
    }
    FVacances.push_back(plage);
  }
  if (FVacances.size() < 3) FVacances.clear();
}

TDateTime TRecuperateurDatesAnneeScolaireZone::DerniereVacanceAutourDe(TDateTime AReference, bool ASaFin) const {
  TDateTime r = 0;
  for (const auto& v : FVacances)
    if (v.DateDebut < AReference && v.DateFin > AReference) r = ASaFin ? v.DateFin : v.DateDebut;
  return r;
}

TDateTime TRecuperateurDatesAnneeScolaireZone::GetDateDebutAnneeScolaire() const {
  return DerniereVacanceAutourDe(AnneeCivile() ? Date(FAnneePourCalcul, 1, 1) : Date(FAnneePourCalcul, 8, 1), true);
}

TDateTime TRecuperateurDatesAnneeScolaireZone::GetDateFinAnneeScolaire() const {
  return DerniereVacanceAutourDe(AnneeCivile() ? Date(FAnneePourCalcul, 12, 31) : Date(FAnneePourCalcul + 1, 7, 31),
                                 false);
}

}  // namespace model::params
