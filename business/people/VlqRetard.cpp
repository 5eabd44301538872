#include "business/people/VlqRetard.h"

#include <cmath>
#include <string>

#include "business/assessment/VlqHeures.h"
#include "core/ChainesRessources.h"
#include "core/Traduction.h"
#include "model/queries/Requetes_Places.h"
#include "platform/Horloge.h"

namespace business::people {

namespace {

using model::schoollife::TXiRetard;

[[maybe_unused]] const bool kTexteDeclare = core::DeclarerTexteParDefaut(u"VlqRetardMn", u"mn");

// The fixed French locale's short weekday names, Sunday first.
const char16_t* const kJoursCourts[7] = {u"dim.", u"lun.", u"mar.", u"mer.", u"jeu.", u"ven.", u"sam."};

TBaseXiVlq& B(const char* AOperation) { return BaseXiVlqCourante(AOperation); }

Cardinal PlacesParJour(const TBaseXiVlq& ABase) {
  return ABase.ParametresGrille() ? ABase.ParametresGrille()->PlacesParJour() : 0;
}

TDateTime DebutPremiereSemaine(const TBaseXiVlq& ABase) {
  return ABase.ParametresAnnee() ? ABase.ParametresAnnee()->DateDebutPremiereSemaine() : 0;
}

// The day of an annual place.
TDateTime DateDePlace(const TBaseXiVlq& ABase, Cardinal APlace) {
  const Cardinal ppj = PlacesParJour(ABase);
  return ppj ? DebutPremiereSemaine(ABase) + APlace / ppj : DebutPremiereSemaine(ABase);
}

// The first annual place of a day on or after ADate (0 before the year's
// first week), and the last place of ADate's day.
Cardinal PremierePlaceDesDates(const TBaseXiVlq& ABase, TDateTime ADate) {
  const double jours = std::ceil(ADate - DebutPremiereSemaine(ABase));
  return jours <= 0 ? 0 : static_cast<Cardinal>(jours) * PlacesParJour(ABase);
}

// The student's latenesses with APlaceDebut <= Place <= APlaceFin, in place
// order, read in place for AVisiter(number, row); no cursor moves. Stops on
// the first true, which it returns.
template <class F>
bool VisiterRetardsDEleve(const TXiRetard& ATable, Cardinal ANumeroEleve, Cardinal APlaceDebut, Cardinal APlaceFin,
                          F&& AVisiter) {
  if (APlaceDebut > APlaceFin) return false;
  TypeRetard cle;
  cle.NumeroEleve = ANumeroEleve;
  cle.Place = APlaceDebut;
  objectdb::TypeXiSearch_ curseur;
  curseur.InitSearch(ATable.IndexParEleveEtPlace(), &cle, 2);
  while (curseur.Next()) {
    const TypeRetard& r = *ATable.Lire(curseur.FNumero);
    if (r.NumeroEleve != ANumeroEleve || r.Place > APlaceFin) break;
    if (AVisiter(curseur.FNumero, r)) return true;
  }
  return false;
}

// The same for the rows whose date lies in [ADateDebut, ADateFin].
template <class F>
bool VisiterRetardsDEleveEntreLesDates(const TBaseXiVlq& ABase, Cardinal ANumeroEleve, TDateTime ADateDebut,
                                       TDateTime ADateFin, F&& AVisiter) {
  const TXiRetard* t = ABase.XiRetard();
  if (!t || ADateDebut > ADateFin) return false;
  const TDateTime premiere = DebutPremiereSemaine(ABase);
  const Cardinal ppj = PlacesParJour(ABase);
  return VisiterRetardsDEleve(*t, ANumeroEleve, PremierePlaceDesDates(ABase, ADateDebut), UINT32_MAX,
                              [&](Cardinal n, const TypeRetard& r) {
                                const TDateTime date = ppj ? premiere + r.Place / ppj : premiere;
                                if (date > ADateFin) return true;
                                return date >= ADateDebut && AVisiter(n, r);
                              });
}

// The student's rows in the places, the table positioned on each.
bool ParcourirRetardsDEleveEntre(TBaseXiVlq& ABase, const TRappelParcours& ARappel, Cardinal ANumeroEleve,
                                 Cardinal APlaceDebut, Cardinal APlaceFin) {
  TXiRetard* t = ABase.XiRetard();
  if (!t || APlaceDebut > APlaceFin) return false;
  business::assessment::TSauvegardeCurseur garde(t);
  TypeRetard cle;
  cle.NumeroEleve = ANumeroEleve;
  cle.Place = APlaceDebut;
  objectdb::TIndexXi* index = t->IndexParEleveEtPlace();
  return business::assessment::detail::ParcourirRangs(
      *t, index, index->RangArticle(&cle, 0, 2),
      [&](const TypeRetard& r) { return r.NumeroEleve == ANumeroEleve && r.Place <= APlaceFin; },
      [](const TypeRetard&) { return true; },
      [&](Cardinal, Cardinal n, const TypeRetard&) {
        t->AccederParNumero(n);
        return ARappel();
      });
}

Cardinal EleveCourant(const TBaseXiVlq& ABase) { return ABase.XiEleve() ? ABase.XiEleve()->NumArticleCourant : 0; }

String Decimal(Cardinal AValeur) {
  const std::string s = std::to_string(AValeur);
  return String(s.begin(), s.end());
}

String DeuxChiffres(int AValeur) { return (AValeur < 10 ? u"0" : u"") + Decimal(static_cast<Cardinal>(AValeur)); }

TypeRetard Get(const char* AOperation, Cardinal ANumero) {
  const TXiRetard* t = B(AOperation).XiRetard();
  if (!t) throw std::logic_error(std::string(AOperation) + " : aucune table des retards");
  return t->Get(ANumero);
}

}  // namespace

Cardinal TRetard::GetArticleNumero(const TypeRetard& ARetard) {
  return GetArticleNumero(model::queries::TContexteBaseCourante::RangBaseCourante(), ARetard);
}

Cardinal TRetard::GetArticleNumero(Cardinal A_IBase, const TypeRetard& ARetard) {
  TXiRetard* t = BaseXiVlqDeRang(A_IBase, "TRetard.GetArticleNumero").XiRetard();
  return t ? t->NumeroArticleDEleveEtPlace(ARetard.NumeroEleve, ARetard.Place) : 0;
}

TCardinalDynArray TRetard::ListeRetardsDEleve(Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin) {
  TCardinalDynArray r;
  VisiterRetardsDEleveEntreLesDates(B("TRetard.ListeRetardsDEleve"), ANumeroEleve, ADateDebut, ADateFin,
                                    [&](Cardinal n, const TypeRetard&) {
                                      r.push_back(n);
                                      return false;
                                    });
  return r;
}

TCardinalDynArray TRetard::ListeRetardsDEleveEntreLesPlaces(Cardinal ANumeroEleve, Cardinal APlaceDebut,
                                                           Cardinal APlaceFin) {
  TCardinalDynArray r;
  const TXiRetard* t = B("TRetard.ListeRetardsDEleveEntreLesPlaces").XiRetard();
  if (t)
    VisiterRetardsDEleve(*t, ANumeroEleve, APlaceDebut, APlaceFin, [&](Cardinal n, const TypeRetard&) {
      r.push_back(n);
      return false;
    });
  return r;
}

Cardinal TRetard::NombreDeRetardDEleveSurLaPeriode(Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin) {
  return static_cast<Cardinal>(ListeRetardsDEleve(ANumeroEleve, ADateDebut, ADateFin).size());
}

String TRetard::StrDate(Cardinal ANumero, bool AAvecNomDuJour) {
  const TypeRetard r = Get("TRetard.StrDate", ANumero);
  const TDateTime date = DateDePlace(B("TRetard.StrDate"), r.Place);
  int a = 0, m = 0, j = 0;
  platform::DecoderDate(date, a, m, j);
  String texte = DeuxChiffres(j) + u"/" + DeuxChiffres(m);
  if (AAvecNomDuJour) texte = String(kJoursCourts[platform::JourDeLaSemaine(date) - 1]) + u" " + texte;
  return texte;
}

String TRetard::StrHeure(Cardinal ANumero) {
  const TypeRetard r = Get("TRetard.StrHeure", ANumero);
  const Cardinal ppj = PlacesParJour(B("TRetard.StrHeure"));
  return business::assessment::StrLibelleHeureDebutPlace(ppj ? r.Place % ppj : 0);
}

String TRetard::StrDuree(Cardinal ANumero) {
  const TypeRetard r = Get("TRetard.StrDuree", ANumero);
  return r.Duree == 0 ? String(u"-") : Decimal(r.Duree) + u" " + core::Traduire(u"VlqRetardMn");
}

bool ParcourirRetards(const TRappelParcours& ARappel) { return ParcourirTable(B("ParcourirRetards").XiRetard(), ARappel); }

bool ParcourirRetardsEleveCourant(const TRappelParcours& ARappel) {
  TBaseXiVlq& b = B("ParcourirRetardsEleveCourant");
  return ParcourirRetardsDEleveEntre(b, ARappel, EleveCourant(b), 0, UINT32_MAX);
}

bool ParcourirRetardsEleveCourantDuJour(const TRappelParcours& ARappel, TDateTime ADate) {
  TBaseXiVlq& b = B("ParcourirRetardsEleveCourantDuJour");
  // The year's last day is a day of the year too.
  if (ADate < PremiereDateAnnee(b) || ADate >= std::floor(DerniereDateAnnee(b)) + 1) return false;
  const Cardinal ppj = PlacesParJour(b);
  if (ppj == 0) return false;
  const double jour = std::floor(ADate - DebutPremiereSemaine(b));
  if (jour < 0) return false;
  const Cardinal debut = static_cast<Cardinal>(jour) * ppj;
  return ParcourirRetardsDEleveEntre(b, ARappel, EleveCourant(b), debut, debut + ppj - 1);
}

bool ParcourirRetardsEleveCourantEntre(const TRappelParcours& ARappel, Cardinal APlaceDebut, Cardinal APlaceFin) {
  TBaseXiVlq& b = B("ParcourirRetardsEleveCourantEntre");
  return ParcourirRetardsDEleveEntre(b, ARappel, EleveCourant(b), APlaceDebut, APlaceFin);
}

bool RetardCourantEntreLesDates(TDateTime ADateDebut, TDateTime ADateFin) {
  TBaseXiVlq& b = B("RetardCourantEntreLesDates");
  const TXiRetard* t = b.XiRetard();
  if (!t) return false;
  const TDateTime date = DateDePlace(b, t->ArticleCourant.Place);
  return date >= ADateDebut && date <= ADateFin;
}

Cardinal NombreRetardsNonDispensesEleveCourant(TDateTime ADateDebut, TDateTime ADateFin) {
  TBaseXiVlq& b = B("NombreRetardsNonDispensesEleveCourant");
  const TXiRetard* t = b.XiRetard();
  Cardinal r = 0;
  VisiterRetardsDEleveEntreLesDates(b, EleveCourant(b), ADateDebut, ADateFin, [&](Cardinal n, const TypeRetard&) {
    if (!t->EstUnRetardDispense(n)) ++r;
    return false;
  });
  return r;
}

}  // namespace business::people
