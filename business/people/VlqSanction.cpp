#include "business/people/VlqSanction.h"

#include <cmath>

#include "business/people/ServiceVlq_Sanction.h"
#include "business/people/VlqClasse.h"
#include "business/people/VlqNatureSanction.h"
#include "core/ChainesRessources.h"
#include "core/FormatNombres.h"
#include "core/Traduction.h"
#include "model/queries/Requetes_Places.h"
#include "platform/ContexteProcessus.h"
#include "platform/Horloge.h"

namespace business::people {

namespace {

using model::params::TypeDemiJournee;
using model::schoollife::TXiSanction;
using G = TypeGenreSanction;
using D = TypeGenreDureeSanction;

const core::TRessourceChaine RS_Nuit =
    core::DeclarerRessourceChaine({core::kModuleProgramme, 61521, u"VlqSanction_RS_Nuit", u"nuit"});
const core::TRessourceChaine RS_Nuits =
    core::DeclarerRessourceChaine({core::kModuleProgramme, 61522, u"VlqSanction_RS_Nuits", u"nuits"});

[[maybe_unused]] const bool kTextesDeclares = [] {
  core::DeclarerTexteParDefaut(u"VlqDureeSanctionJournee", u"journ\u00E9e");
  core::DeclarerTexteParDefaut(u"VlqDureeSanctionJour", u"jour");
  core::DeclarerTexteParDefaut(u"VlqDureeSanctionJours", u"jours");
  core::DeclarerTexteParDefaut(u"VlqDureeSanctionSemaine", u"semaine");
  core::DeclarerTexteParDefaut(u"VlqDureeSanctionSemaines", u"semaines");
  core::DeclarerTexteParDefaut(u"VlqDureeSanctionMois", u"mois");
  return true;
}();

TBaseXiVlq& B(const char* AOperation) { return BaseXiVlqCourante(AOperation); }

const TypeSanction* Lire(const char* AOperation, Cardinal ANumero) {
  const TXiSanction* t = B(AOperation).XiSanction();
  return t && ANumero ? t->Lire(ANumero) : nullptr;
}

G GenreDe(const TypeSanction& ASanction) { return GenreSanctionDeNatureNumero(ASanction.NumeroNatureSanction); }

bool DeGenre(const char* AOperation, Cardinal ANumero, G AGenre) {
  const TypeSanction* s = Lire(AOperation, ANumero);
  return s && GenreDe(*s) == AGenre;
}

bool EstDemiJournee(const TypeSanction& ASanction) {
  return GenreDe(ASanction) == G::GS_ExclusionTemporaire && ASanction.Duree == 0.5f;
}

// The half-day set made of the exclusion's first half-day alone.
Byte EnsembleDemiJourneeDebut(const TypeSanction& ASanction) {
  return ASanction.DemiJourneeDebut == TypeDemiJournee::ApresMidi ? 2 : 1;
}

// The rows of AIndex whose first field is the student, read in place for
// AVisiter(number, row), from ACle on its first ANiveau fields; no cursor
// moves. Stops on the first true, which it returns.
template <class F>
bool VisiterDepuis(const TXiSanction& ATable, objectdb::TIndexXi* AIndex, const TypeSanction& ACle, int ANiveau,
                   F&& AVisiter) {
  objectdb::TypeXiSearch_ curseur;
  curseur.InitSearch(AIndex, &ACle, ANiveau);
  while (curseur.Next()) {
    const TypeSanction& s = *ATable.Lire(curseur.FNumero);
    if (s.NumeroEleve != ACle.NumeroEleve) break;
    if (AVisiter(curseur.FNumero, s)) return true;
  }
  return false;
}

template <class F>
bool VisiterSanctionsDEleve(const TXiSanction& ATable, Cardinal ANumeroEleve, F&& AVisiter) {
  TypeSanction cle;
  cle.NumeroEleve = ANumeroEleve;
  return VisiterDepuis(ATable, ATable.IndexParEleveEtDateDemande(), cle, 1, AVisiter);
}

// Every sanction by (student, request date) for which AGarder(row) holds.
template <class F>
TCardinalDynArray ListeToutes(const char* AOperation, F&& AGarder) {
  TCardinalDynArray r;
  const TXiSanction* t = B(AOperation).XiSanction();
  if (!t) return r;
  ParcourirIndexAvecCurseur(*t, t->IndexParEleveEtDateDemande(), [&](Cardinal n, const TypeSanction& s) {
    if (AGarder(s)) r.push_back(n);
    return false;
  });
  return r;
}

// The student's sanctions overlapping the days of the two places for which
// AGarder(row, half-day of APlaceDebut, half-day of APlaceFin) holds.
template <class F>
TCardinalDynArray ListeChevauchant(const char* AOperation, Cardinal ANumeroEleve, Cardinal APlaceDebut,
                                   Cardinal APlaceFin, F&& AGarder) {
  TCardinalDynArray r;
  TBaseXiVlq& b = B(AOperation);
  const TXiSanction* t = b.XiSanction();
  const model::queries::TRequetesPlaces* places = b.RequetesPlaces();
  if (!t || !places) return r;
  const TDateTime debut = places->PlaceAnnuelleEnDate(APlaceDebut);
  const TDateTime fin = places->PlaceAnnuelleEnDate(APlaceFin);
  const TypeDemiJournee demiDebut = places->PlaceAnnuelleEnDemiJournee(APlaceDebut);
  const TypeDemiJournee demiFin = places->PlaceAnnuelleEnDemiJournee(APlaceFin);
  VisiterSanctionsDEleve(*t, ANumeroEleve, [&](Cardinal n, const TypeSanction& s) {
    if (fin >= std::floor(s.DateDebut) && debut <= std::floor(s.DateFin) && AGarder(s, demiDebut, demiFin))
      r.push_back(n);
    return false;
  });
  return r;
}

// A half-day exclusion counts only when it starts in either place's half-day.
bool DemiJourneeRetenue(const TypeSanction& ASanction, TypeDemiJournee ADemiDebut, TypeDemiJournee ADemiFin) {
  return !EstDemiJournee(ASanction) || ASanction.DemiJourneeDebut == ADemiDebut ||
         ASanction.DemiJourneeDebut == ADemiFin;
}

bool CouvreLaDate(const TypeSanction& ASanction, G AGenre, Byte ADemiJournees, TDateTime ADate) {
  const TDateTime debut = std::floor(ASanction.DateDebut);
  const TDateTime fin = std::floor(ASanction.DateFin);
  const bool demiJournee = DureeSanctionEnJours(ASanction.GenreDuree, ASanction.Duree) == 0.5f;
  const bool memeDemiJournee = EnsembleDemiJourneeDebut(ASanction) == ADemiJournees;
  switch (AGenre) {
    case G::GS_ExclusionTemporaire:
      return debut <= ADate && ADate <= fin && (ADemiJournees == 3 || !demiJournee || memeDemiJournee);
    case G::GS_ExclusionDefinitive:
      return debut != 0 && debut <= ADate;
    case G::GS_Autre_Exclusion:
    case G::GS_ExclusionInternat:
    case G::GS_ExclusionDP:
      return debut != 0 && fin != 0 && debut <= ADate && ADate <= fin &&
             (!(ADemiJournees == 1 || ADemiJournees == 2) || !demiJournee || memeDemiJournee);
    default:
      return false;
  }
}

String SansRetourChariot(String ATexte) {
  for (size_t p = ATexte.find(u"\r\n"); p != String::npos; p = ATexte.find(u"\r\n", p + 1)) ATexte.replace(p, 2, u" ");
  return ATexte;
}

String Commentaire(const TypeSanction& ASanction, bool ASansRetourChariot) {
  const String texte(ASanction.Commentaire);
  return ASansRetourChariot ? SansRetourChariot(texte) : texte;
}

// The user's general form of a number: as many decimals as it holds, at
// most a single-precision value's.
String Nombre(float AValeur) { return core::FormaterReel(u"0.######", AValeur); }

}  // namespace

Cardinal TSanction::GetArticleNumero(const TypeSanction& ASanction) {
  return GetArticleNumero(model::queries::TContexteBaseCourante::RangBaseCourante(), ASanction);
}

Cardinal TSanction::GetArticleNumero(Cardinal A_IBase, const TypeSanction& ASanction) {
  TXiSanction* t = BaseXiVlqDeRang(A_IBase, "TSanction.GetArticleNumero").XiSanction();
  if (!t) return 0;
  TypeSanction cle;
  cle.NumeroEleve = ASanction.NumeroEleve;
  cle.DateDemande = ASanction.DateDemande;
  return t->IndexParEleveEtDateDemande()->TrouverNumero(cle, 2);
}

TCardinalDynArray TSanction::ListeSanctions() {
  return ListeToutes("TSanction.ListeSanctions", [](const TypeSanction&) { return true; });
}

TCardinalDynArray TSanction::ListeSanctionsDEleve(Cardinal ANumeroEleve) {
  TCardinalDynArray r;
  const TXiSanction* t = B("TSanction.ListeSanctionsDEleve").XiSanction();
  if (t)
    VisiterSanctionsDEleve(*t, ANumeroEleve, [&](Cardinal n, const TypeSanction&) {
      r.push_back(n);
      return false;
    });
  return r;
}

Cardinal TSanction::NombreSanctionsDEleve(Cardinal ANumeroEleve) {
  return static_cast<Cardinal>(ListeSanctionsDEleve(ANumeroEleve).size());
}

TCardinalDynArray TSanction::ListeSanctionsDeGenre(TypeGenreSanction AGenreSanction) {
  return ListeToutes("TSanction.ListeSanctionsDeGenre",
                     [&](const TypeSanction& s) { return GenreDe(s) == AGenreSanction; });
}

TCardinalDynArray TSanction::ListeSanctionsDeNature(Cardinal ANumeroNature) {
  return ListeToutes("TSanction.ListeSanctionsDeNature",
                     [&](const TypeSanction& s) { return s.NumeroNatureSanction == ANumeroNature; });
}

bool TSanction::EstUneExclusion(Cardinal ANumero) {
  const TypeSanction* s = Lire("TSanction.EstUneExclusion", ANumero);
  if (!s) return false;
  const G g = GenreDe(*s);
  return g == G::GS_ExclusionTemporaire || g == G::GS_ExclusionDefinitive;
}

bool TSanction::EstUneExclusionTemporaire(Cardinal ANumero) {
  return DeGenre("TSanction.EstUneExclusionTemporaire", ANumero, G::GS_ExclusionTemporaire);
}

bool TSanction::EstUneExclusionDefinitive(Cardinal ANumero) {
  return DeGenre("TSanction.EstUneExclusionDefinitive", ANumero, G::GS_ExclusionDefinitive);
}

bool TSanction::EstUneExclusionInternat(Cardinal ANumero) {
  return DeGenre("TSanction.EstUneExclusionInternat", ANumero, G::GS_ExclusionInternat);
}

bool TSanction::EstUneExclusionDemiJournee(Cardinal ANumero) {
  const TypeSanction* s = Lire("TSanction.EstUneExclusionDemiJournee", ANumero);
  return s && EstDemiJournee(*s);
}

bool TSanction::AUneLettreEnvoyee(Cardinal ANumero) {
  const TypeSanction* s = Lire("TSanction.AUneLettreEnvoyee", ANumero);
  return s && s->LettreEnvoyee;
}

bool TSanction::AUnSMSEnvoye(Cardinal ANumero) {
  const TypeSanction* s = Lire("TSanction.AUnSMSEnvoye", ANumero);
  return s && s->SMSEnvoye;
}

TCardinalDynArray TSanction::ListeExclusionDEleve(Cardinal ANumeroEleve, Cardinal APlaceDebut, Cardinal APlaceFin) {
  return ListeChevauchant("TSanction.ListeExclusionDEleve", ANumeroEleve, APlaceDebut, APlaceFin,
                          [](const TypeSanction& s, TypeDemiJournee ADebut, TypeDemiJournee AFin) {
                            const G g = GenreDe(s);
                            return (g == G::GS_ExclusionTemporaire || g == G::GS_ExclusionDefinitive) &&
                                   DemiJourneeRetenue(s, ADebut, AFin);
                          });
}

TCardinalDynArray TSanction::ListeExclusionTemporaireDEleve(Cardinal ANumeroEleve, Cardinal APlaceDebut,
                                                            Cardinal APlaceFin) {
  return ListeChevauchant("TSanction.ListeExclusionTemporaireDEleve", ANumeroEleve, APlaceDebut, APlaceFin,
                          [](const TypeSanction& s, TypeDemiJournee ADebut, TypeDemiJournee AFin) {
                            return GenreDe(s) == G::GS_ExclusionTemporaire && DemiJourneeRetenue(s, ADebut, AFin);
                          });
}

TCardinalDynArray TSanction::ListeExclusionDEleveDeGenre(Cardinal ANumeroEleve, Cardinal APlaceDebut,
                                                         Cardinal APlaceFin, TypeGenreSanction AGenreSanction) {
  return ListeChevauchant(
      "TSanction.ListeExclusionDEleveDeGenre", ANumeroEleve, APlaceDebut, APlaceFin,
      [&](const TypeSanction& s, TypeDemiJournee, TypeDemiJournee) { return GenreDe(s) == AGenreSanction; });
}

TCardinalDynArray TSanction::ListeExclusionInternatDEleve(Cardinal ANumeroEleve, Cardinal APlaceDebut,
                                                          Cardinal APlaceFin) {
  return ListeExclusionDEleveDeGenre(ANumeroEleve, APlaceDebut, APlaceFin, G::GS_ExclusionInternat);
}

TCardinalDynArray TSanction::ListeExclusionDemiPensionDEleve(Cardinal ANumeroEleve, Cardinal APlaceDebut,
                                                             Cardinal APlaceFin) {
  return ListeExclusionDEleveDeGenre(ANumeroEleve, APlaceDebut, APlaceFin, G::GS_ExclusionDP);
}

String TSanction::StrNatureSanction(Cardinal ANumero) {
  const TypeSanction* s = Lire("TSanction.StrNatureSanction", ANumero);
  return s ? TNatureSanction::StrLibelle(s->NumeroNatureSanction) : String();
}

String TSanction::StrDuree(Cardinal ANumero) {
  const TypeSanction* s = Lire("TSanction.StrDuree", ANumero);
  if (!s) return String();
  const float duree = s->Duree;
  switch (s->GenreDuree) {
    case D::DS_Jour: {
      if (duree == 0.5f) return u"1/2 " + core::Traduire(u"VlqDureeSanctionJournee");
      const bool internat = GenreDe(*s) == G::GS_ExclusionInternat;
      if (duree >= 2)
        return Nombre(duree) + u" " +
               (internat ? core::LoadResStringModifiee(RS_Nuits) : core::Traduire(u"VlqDureeSanctionJours"));
      return Nombre(duree) + u" " +
             (internat ? core::LoadResStringModifiee(RS_Nuit) : core::Traduire(u"VlqDureeSanctionJour"));
    }
    case D::DS_Semaine:
      return Nombre(duree) + u" " +
             core::Traduire(duree >= 2 ? u"VlqDureeSanctionSemaines" : u"VlqDureeSanctionSemaine");
    case D::DS_Mois:
      return Nombre(duree) + u" " + core::Traduire(u"VlqDureeSanctionMois");
  }
  return String();
}

bool ParcourirSanctions(const TRappelParcours& ARappel) {
  return ParcourirTable(B("ParcourirSanctions").XiSanction(), ARappel);
}

bool ParcourirSanctionsDeLaNatureCourante(const TRappelParcours& ARappel) {
  TBaseXiVlq& b = B("ParcourirSanctionsDeLaNatureCourante");
  TXiSanction* t = b.XiSanction();
  if (!t || !b.XiNatureSanction()) return false;
  const Cardinal nature = b.XiNatureSanction()->NumArticleCourant;
  return ParcourirTable(t, [&] { return t->ArticleCourant.NumeroNatureSanction == nature && ARappel(); });
}

Cardinal NombreSanctionsDeLEleveCourantEntreLesDates(TDateTime ADateDebut, TDateTime ADateFin) {
  TBaseXiVlq& b = B("NombreSanctionsDeLEleveCourantEntreLesDates");
  const TXiSanction* t = b.XiSanction();
  if (!t || !b.XiEleve() || ADateDebut > ADateFin) return 0;
  TypeSanction cle;
  cle.NumeroEleve = b.XiEleve()->NumArticleCourant;
  cle.DateDemande = ADateDebut;
  Cardinal r = 0;
  VisiterDepuis(*t, t->IndexParEleveEtDateDemande(), cle, 2, [&](Cardinal, const TypeSanction& s) {
    if (s.DateDemande > ADateFin) return true;
    ++r;
    return false;
  });
  return r;
}

String StrCommentaireDeLaSanctionCourante(bool ASansRetourChariot) {
  const TXiSanction* t = B("StrCommentaireDeLaSanctionCourante").XiSanction();
  return t ? Commentaire(t->ArticleCourant, ASansRetourChariot) : String();
}

String StrCommentaireDeSanctionNumero(Cardinal ANumero, bool ASansRetourChariot) {
  const TypeSanction* s = Lire("StrCommentaireDeSanctionNumero", ANumero);
  return s ? Commentaire(*s, ASansRetourChariot) : String();
}

Cardinal SanctionDeLEleveDeGenreALaDate(Cardinal ANumeroEleve, TypeGenreSanction AGenreSanction, Byte ADemiJournees,
                                        TDateTime ADate) {
  const TXiSanction* t = B("SanctionDeLEleveDeGenreALaDate").XiSanction();
  if (!t) return 0;
  // A date-time inside the exclusion's last day is still covered.
  const TDateTime jour = std::floor(ADate);
  TypeSanction cle;
  cle.NumeroEleve = ANumeroEleve;
  Cardinal trouvee = 0;
  VisiterDepuis(*t, t->IndexParEleveEtNatureSanction(), cle, 1, [&](Cardinal n, const TypeSanction& s) {
    if (GenreDe(s) != AGenreSanction || !CouvreLaDate(s, AGenreSanction, ADemiJournees, jour)) return false;
    trouvee = n;
    return true;
  });
  return trouvee;
}

bool ChercherSanctionDeLEleveCouranteDeGenreALaDate(TypeGenreSanction AGenreSanction, Byte ADemiJournees,
                                                    TDateTime ADate) {
  TBaseXiVlq& b = B("ChercherSanctionDeLEleveCouranteDeGenreALaDate");
  if (!b.XiEleve() || !b.XiSanction()) return false;
  const Cardinal n =
      SanctionDeLEleveDeGenreALaDate(b.XiEleve()->NumArticleCourant, AGenreSanction, ADemiJournees, ADate);
  return n != 0 && b.XiSanction()->AccederParNumero(n);
}

float DureeSanctionEnJours(TypeGenreDureeSanction AGenreDuree, float ADuree) {
  switch (AGenreDuree) {
    case D::DS_Jour:
      return ADuree;
    case D::DS_Semaine:
      return ADuree * 7;
    case D::DS_Mois:
      return ADuree * 30;
  }
  return 0;
}

void CorrigerSanctionsApresChargement(const core::TypeVersion& AVersionBase) {
  TXiSanction* t = B("CorrigerSanctionsApresChargement").XiSanction();
  if (!t) return;
  const auto tronquer = [&] {
    ParcourirTable(t, [&] {
      ModifierDateDebutDeLaSanctionCourante(std::floor(t->ArticleCourant.DateDebut));
      ModifierDateFinDeLaSanctionCourante(std::floor(t->ArticleCourant.DateFin));
      return false;
    });
  };
  // Each version's conversion left times of day in the periods.
  if (AVersionBase.InferieurA(core::TypeVersion(9, 0, 0, 9))) tronquer();
  if (AVersionBase.InferieurA(core::TypeVersion(11, 0, 0, 9))) tronquer();
}

void InitialiserSanctionParDefaut(TypeSanctionParDefaut& AOptions) {
  LibererSanctionParDefaut(AOptions);
  TBaseXiVlq& b = B("InitialiserSanctionParDefaut");
  const TDateTime premiere = b.ParametresAnnee() ? b.ParametresAnnee()->DateDebutPremiereSemaine() : 0;
  const TDateTime aujourdhui = std::floor(platform::HorlogeCourante().Maintenant());
  AOptions.DateDebut = premiere <= aujourdhui && aujourdhui <= premiere + 364
                           ? premiere + 7 * std::floor((aujourdhui - premiere) / 7)
                           : premiere + 7;
  const auto* grille = b.ParametresGrille();
  AOptions.DateFin = grille && grille->JoursParSemaine() > 0
                         ? grille->DatePlusXJoursOuvres(AOptions.DateDebut, grille->JoursParSemaine() - 1)
                         : AOptions.DateDebut;
  core::AjouterIndiceTableau(AOptions.Personnels, 0);
  if (auto* personnels = b.XiPersonnel()) {
    model::shared::TypePersonnel cle;
    cle.AutoriseSanction = true;
    for (const Cardinal n : personnels->IndexParSanctionFonctionNomEtPrenom()->TrouverNumeros(cle, 1))
      core::AjouterIndiceTableau(AOptions.Personnels, n);
  }
  for (const Cardinal n : TClasse::GetListeClasses()) core::AjouterIndiceTableau(AOptions.Classes, n);
  core::AjouterIndiceTableau(AOptions.Natures, 0);
  ParcourirNaturesSanction([&] {
    core::AjouterIndiceTableau(AOptions.Natures, b.XiNatureSanction()->NumArticleCourant);
    return false;
  });
}

void LibererSanctionParDefaut(TypeSanctionParDefaut& AOptions) {
  core::LibererTableauIndices(AOptions.Personnels);
  core::LibererTableauIndices(AOptions.Classes);
  core::LibererTableauIndices(AOptions.Natures);
  AOptions.DateDebut = 0;
  AOptions.DateFin = 0;
}

TypeSanctionParDefaut& TContexteSanctionParDefaut::Options() {
  static platform::EtatProcessus<TypeSanctionParDefaut> o("business.people.SanctionParDefaut");
  return *o;
}

}  // namespace business::people
