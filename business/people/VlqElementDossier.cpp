#include "business/people/VlqElementDossier.h"

#include <algorithm>

#include "business/people/VlqAbsenceEleve.h"
#include "business/people/VlqCommunication.h"
#include "business/people/VlqDispense.h"
#include "business/people/VlqProfesseur.h"
#include "business/people/VlqProgrammationPunition.h"
#include "business/people/VlqPunition.h"
#include "business/people/VlqRetard.h"
#include "business/people/VlqSanction.h"
#include "core/Calendrier.h"
#include "core/ChainesRessources.h"
#include "model/queries/RequetesVisu_Personnel.h"
#include "model/schoollife/TableVlq_Communication.h"
#include "model/schoollife/TableVlq_Dispense.h"
#include "model/schoollife/TableVlq_Media.h"
#include "model/schoollife/TableVlq_Punition.h"

namespace business::people {

namespace {

using model::schoollife::TXiDossier;
using model::schoollife::TXiElementDossier;
using E = TypeGenreElementDossier;

const core::TRessourceChaine RS_Absence =
    core::DeclarerRessourceChaine({core::kModuleProgramme, 61531, u"VlqElementDossier_RS_Absence", u"Absence"});
const core::TRessourceChaine RS_Retard =
    core::DeclarerRessourceChaine({core::kModuleProgramme, 61532, u"VlqElementDossier_RS_Retard", u"Retard"});
const core::TRessourceChaine RS_Dispense =
    core::DeclarerRessourceChaine({core::kModuleProgramme, 61533, u"VlqElementDossier_RS_Dispense", u"Dispense"});

TBaseXiVlq& B(const char* AOperation) { return BaseXiVlqCourante(AOperation); }

TXiElementDossier& Elements(const char* AOperation) {
  TXiElementDossier* t = B(AOperation).XiElementDossier();
  if (!t) throw std::logic_error(std::string(AOperation) + " : aucune table des éléments de dossier");
  return *t;
}

// The element row, the missing-row exception for a number that names none.
TypeElementDossier Get(const char* AOperation, Cardinal ANumero) { return Elements(AOperation).Get(ANumero); }

// The rows of AIndex equal to ACle on its first ANiveau fields, in index
// order, read in place for AVisiter(number, row); no cursor moves. Stops
// on the first true, which it returns.
template <class F>
bool Visiter(const TXiElementDossier& ATable, objectdb::TIndexXi* AIndex, const TypeElementDossier& ACle, int ANiveau,
             F&& AVisiter) {
  objectdb::TypeXiSearch_ curseur;
  curseur.InitSearch(AIndex, &ACle, ANiveau);
  while (curseur.Next()) {
    const TypeElementDossier& e = *ATable.Lire(curseur.FNumero);
    if (AIndex->ComparaisonArticles_(&e, &ACle, ANiveau) != 0) break;
    if (AVisiter(curseur.FNumero, e)) return true;
  }
  return false;
}

TypeElementDossier CleDElement(E AGenre, Cardinal ANumeroElement) {
  TypeElementDossier cle;
  cle.GenreElement = AGenre;
  cle.NumeroElement = ANumeroElement;
  return cle;
}

TypeElementDossier CleDeDossier(Cardinal ANumeroDossier) {
  TypeElementDossier cle;
  cle.NumeroDossier = ANumeroDossier;
  return cle;
}

// The event's element rows, in row-number order.
template <class F>
bool VisiterElementsDElement(const TXiElementDossier& ATable, E AGenre, Cardinal ANumeroElement, F&& AVisiter) {
  return Visiter(ATable, ATable.IndexParGenreEtElementDossier(), CleDElement(AGenre, ANumeroElement), 2, AVisiter);
}

// The file's element rows, in row-number order.
template <class F>
bool VisiterElementsDuDossier(const TXiElementDossier& ATable, Cardinal ANumeroDossier, F&& AVisiter) {
  return Visiter(ATable, ATable.IndexParDossier(), CleDeDossier(ANumeroDossier), 1, AVisiter);
}

Cardinal NombreElementsDuDossier(const TXiElementDossier& ATable, Cardinal ANumeroDossier) {
  return ATable.IndexParDossier()->NombreArticlesEgaux(CleDeDossier(ANumeroDossier), 1);
}

void AjouterUneFois(TCardinalDynArray& ATableau, Cardinal ANumero) {
  if (std::find(ATableau.begin(), ATableau.end(), ANumero) == ATableau.end()) ATableau.push_back(ANumero);
}

// The distinct files holding the event, in the order of its element rows.
TCardinalDynArray DossiersDe(const TXiElementDossier& ATable, E AGenre, Cardinal ANumeroElement) {
  TCardinalDynArray r;
  VisiterElementsDElement(ATable, AGenre, ANumeroElement, [&](Cardinal, const TypeElementDossier& e) {
    AjouterUneFois(r, e.NumeroDossier);
    return false;
  });
  return r;
}

// The files holding the event for which AGarder(file number) holds, into
// ADossiers (emptied first); their count.
template <class F>
Cardinal FiltrerDossiers(const char* AOperation, TCardinalDynArray& ADossiers, E AGenre, Cardinal ANumeroElement,
                         F&& AGarder) {
  ADossiers.clear();
  const TXiElementDossier& t = Elements(AOperation);
  for (const Cardinal d : DossiersDe(t, AGenre, ANumeroElement))
    if (AGarder(t, d)) ADossiers.push_back(d);
  return static_cast<Cardinal>(ADossiers.size());
}

// The event's element rows, and the files holding it alone whose reason is
// AObjet.
void ElementsEtDossiersSeuls(const char* AOperation, TCardinalDynArray& AElements, TCardinalDynArray& ADossiers,
                             E AGenre, Cardinal ANumero, Cardinal AObjet) {
  AElements.clear();
  ADossiers.clear();
  if (ANumero == 0) return;
  TBaseXiVlq& b = B(AOperation);
  const TXiElementDossier& t = Elements(AOperation);
  const TXiDossier* dossiers = b.XiDossier();
  VisiterElementsDElement(t, AGenre, ANumero, [&](Cardinal n, const TypeElementDossier& e) {
    AElements.push_back(n);
    const model::schoollife::TypeDossier* d = dossiers ? dossiers->Lire(e.NumeroDossier) : nullptr;
    if (d && d->NumeroObjetDossier == AObjet && NombreElementsDuDossier(t, e.NumeroDossier) == 1)
      AjouterUneFois(ADossiers, e.NumeroDossier);
    return false;
  });
}

const model::schoollife::TypePunition* Punition(TBaseXiVlq& ABase, Cardinal ANumero) {
  return ABase.XiPunition() && ANumero ? ABase.XiPunition()->Lire(ANumero) : nullptr;
}
const model::schoollife::TypeSanction* Sanction(TBaseXiVlq& ABase, Cardinal ANumero) {
  return ABase.XiSanction() && ANumero ? ABase.XiSanction()->Lire(ANumero) : nullptr;
}
const model::schoollife::TypeCommunication* Communication(TBaseXiVlq& ABase, Cardinal ANumero) {
  return ABase.XiCommunication() && ANumero ? ABase.XiCommunication()->Lire(ANumero) : nullptr;
}

String NomPersonnel(TBaseXiVlq& ABase, Cardinal ANumero) {
  return ANumero && ABase.RequetesVisuPersonnel()
             ? ABase.RequetesVisuPersonnel()->StrNomEtPrenomPersonnelNumero(
                   ANumero, model::queries::TypeModeNomEtPrenom::MNP_Nom_Prenom, false)
             : String();
}

String Date(TDateTime ADate) { return core::TMethodesCalendrier::DateCourte(ADate); }

}  // namespace

Cardinal TElementDossier::GetArticleNumero(const TypeElementDossier& AElementDossier) {
  return GetArticleNumero(model::queries::TContexteBaseCourante::RangBaseCourante(), AElementDossier);
}

Cardinal TElementDossier::GetArticleNumero(Cardinal A_IBase, const TypeElementDossier& AElementDossier) {
  TXiElementDossier* t = BaseXiVlqDeRang(A_IBase, "TElementDossier.GetArticleNumero").XiElementDossier();
  if (!t) return 0;
  // An event sits in several files: its rows are walked for the record's
  // file, not only the first one compared.
  Cardinal trouve = 0;
  VisiterElementsDElement(*t, AElementDossier.GenreElement, AElementDossier.NumeroElement,
                          [&](Cardinal n, const TypeElementDossier& e) {
                            if (e.NumeroDossier != AElementDossier.NumeroDossier) return false;
                            trouve = n;
                            return true;
                          });
  return trouve;
}

TCardinalDynArray TElementDossier::GetTableauElementDeGenreDElementEtGenre(TypeGenreElementDossier AGenreDest,
                                                                           Cardinal ANoElementSrce,
                                                                           TypeGenreElementDossier AGenreSrce) {
  TCardinalDynArray r;
  const TXiElementDossier& t = Elements("TElementDossier.GetTableauElementDeGenreDElementEtGenre");
  for (const Cardinal d : DossiersDe(t, AGenreSrce, ANoElementSrce))
    VisiterElementsDuDossier(t, d, [&](Cardinal, const TypeElementDossier& e) {
      if (e.GenreElement == AGenreDest) AjouterUneFois(r, e.NumeroElement);
      return false;
    });
  return r;
}

String TElementDossier::StrTitre(Cardinal ANumeroDossier) {
  const TypeElementDossier e = Get("TElementDossier.StrTitre", ANumeroDossier);
  switch (e.GenreElement) {
    case E::GE_Absence:
      return core::LoadResStringModifiee(RS_Absence);
    case E::GE_Retard:
      return core::LoadResStringModifiee(RS_Retard);
    case E::GE_Dispense:
      return core::LoadResStringModifiee(RS_Dispense);
    case E::GE_Punition:
      return StrNaturePunitionDePunitionNumero(e.NumeroElement);
    case E::GE_Sanction:
      return TSanction::StrNatureSanction(e.NumeroElement);
    case E::GE_Communication:
      return TCommunication::StrLettreEnvoyee(e.NumeroElement);
  }
  return String();
}

String TElementDossier::StrIntiale(Cardinal ANumeroDossier) {
  static const char16_t* const kInitiales[] = {u"A", u"R", u"D", u"P", u"S", u"C"};
  const auto genre = static_cast<size_t>(Get("TElementDossier.StrIntiale", ANumeroDossier).GenreElement);
  return genre < std::size(kInitiales) ? String(kInitiales[genre]) : String();
}

String TElementDossier::StrCommentaire(Cardinal ANumeroDossier) {
  const TypeElementDossier e = Get("TElementDossier.StrCommentaire", ANumeroDossier);
  switch (e.GenreElement) {
    case E::GE_Dispense:
      return TChaineDispense::StrCommentaire(e.NumeroElement);
    case E::GE_Punition: {
      if (!TPunition::EstUneExclusion(e.NumeroElement))
        return StrCommentairesProgrammationsDePunition(e.NumeroElement, true);
      const auto* p = Punition(B("TElementDossier.StrCommentaire"), e.NumeroElement);
      return StrGenrePunition(model::schoollife::TypeGenrePunition::GP_ExclusionCours, true) + u" : " +
             TProfesseur::StrProfesseur(p->NumeroProfesseurDemandeur, false, true);
    }
    case E::GE_Sanction:
      return StrCommentaireDeSanctionNumero(e.NumeroElement, true);
    case E::GE_Communication:
      return TCommunication::StrCommentaire(e.NumeroElement);
    default:
      return String();
  }
}

String TElementDossier::StrCirconstance(Cardinal ANumeroDossier) {
  const TypeElementDossier e = Get("TElementDossier.StrCirconstance", ANumeroDossier);
  return e.GenreElement == E::GE_Punition ? TChainePunition::StrCirconstance(e.NumeroElement) : String();
}

String TElementDossier::StrDate(Cardinal ANumeroDossier) {
  TBaseXiVlq& b = B("TElementDossier.StrDate");
  const TypeElementDossier e = Get("TElementDossier.StrDate", ANumeroDossier);
  switch (e.GenreElement) {
    case E::GE_Absence:
      return u"Du " + TAbsence::StrDateJourDebut(e.NumeroElement) + u" au " + TAbsence::StrDateJourFin(e.NumeroElement);
    case E::GE_Retard:
      return TRetard::StrDate(e.NumeroElement, false);
    case E::GE_Dispense: {
      const auto* d = b.XiDispense() ? b.XiDispense()->Lire(e.NumeroElement) : nullptr;
      return d ? u"du " + Date(d->DateDebut) + u" au " + Date(d->DateFin) : String();
    }
    case E::GE_Punition: {
      const auto* p = Punition(b, e.NumeroElement);
      return p ? u"le " + Date(p->DateDemande) : String();
    }
    case E::GE_Sanction: {
      const auto* s = Sanction(b, e.NumeroElement);
      return s ? u"le " + Date(s->DateDemande) : String();
    }
    case E::GE_Communication: {
      const auto* c = Communication(b, e.NumeroElement);
      return c ? Date(c->Date) : String();
    }
  }
  return String();
}

String TElementDossier::StrResponsable(Cardinal ANumeroDossier) {
  TBaseXiVlq& b = B("TElementDossier.StrResponsable");
  const TypeElementDossier e = Get("TElementDossier.StrResponsable", ANumeroDossier);
  switch (e.GenreElement) {
    case E::GE_Punition: {
      const auto* p = Punition(b, e.NumeroElement);
      if (!p) return String();
      return p->NumeroProfesseurDemandeur ? TProfesseur::StrProfesseur(p->NumeroProfesseurDemandeur, true, true)
                                          : NomPersonnel(b, p->NumeroPersonnelDemandeur);
    }
    case E::GE_Sanction: {
      const auto* s = Sanction(b, e.NumeroElement);
      return s ? NomPersonnel(b, s->NumeroPersonnel) : String();
    }
    case E::GE_Communication: {
      const auto* c = Communication(b, e.NumeroElement);
      return c ? NomPersonnel(b, c->NumeroPersonnel) : String();
    }
    default:
      return String();
  }
}

String TElementDossier::StrInterlocuteur(Cardinal ANumeroDossier) {
  const TypeElementDossier e = Get("TElementDossier.StrInterlocuteur", ANumeroDossier);
  return e.GenreElement == E::GE_Communication ? TCommunication::StrInterlocuteur(e.NumeroElement) : String();
}

bool TElementDossier::EstReponseCourrier(Cardinal ANumeroDossier) {
  TBaseXiVlq& b = B("TElementDossier.EstReponseCourrier");
  const TypeElementDossier e = Get("TElementDossier.EstReponseCourrier", ANumeroDossier);
  if (e.GenreElement != E::GE_Communication) return false;
  const auto* c = Communication(b, e.NumeroElement);
  const auto* m = c && c->NumeroMedia && b.XiMedia() ? b.XiMedia()->Lire(c->NumeroMedia) : nullptr;
  return m && !m->Envoi;
}

TColor TElementDossier::GetCouleur(Cardinal ANumeroDossier) {
  return CouleurGenreElementDossier(Get("TElementDossier.GetCouleur", ANumeroDossier).GenreElement);
}

TColor CouleurGenreElementDossier(TypeGenreElementDossier AGenre) {
  switch (AGenre) {
    case E::GE_Absence:
      return CouleurRVB(245, 222, 179);
    case E::GE_Retard:
      return CouleurRVB(218, 222, 255);
    case E::GE_Dispense:
      return CouleurRVB(204, 255, 153);
    case E::GE_Punition:
      return CouleurRVB(255, 153, 51);
    case E::GE_Sanction:
      return CouleurRVB(255, 51, 51);
    case E::GE_Communication:
      return CouleurRVB(204, 255, 255);
  }
  return kCouleurBlanche;
}

bool ParcourirElementsDuDossier(Cardinal ANumeroDossier, const TRappelParcours& ARappel) {
  TXiElementDossier& t = Elements("ParcourirElementsDuDossier");
  return ParcourirParCle(&t, t.IndexParDossier(), CleDeDossier(ANumeroDossier), 1, ARappel);
}

bool ParcourirElementsDuDossierCourant(const TRappelParcours& ARappel) {
  const TXiDossier* d = B("ParcourirElementsDuDossierCourant").XiDossier();
  return d && ParcourirElementsDuDossier(d->NumArticleCourant, ARappel);
}

Cardinal NombreElementsDuDossierCourant() {
  const TXiDossier* d = B("NombreElementsDuDossierCourant").XiDossier();
  return d ? NombreElementsDuDossier(Elements("NombreElementsDuDossierCourant"), d->NumArticleCourant) : 0;
}

bool ParcourirElementsDElement(TypeGenreElementDossier AGenre, Cardinal ANumeroElement,
                               const TRappelParcours& ARappel) {
  TXiElementDossier& t = Elements("ParcourirElementsDElement");
  return ParcourirParCle(&t, t.IndexParGenreEtElementDossier(), CleDElement(AGenre, ANumeroElement), 2, ARappel);
}

bool ParcourirDossiersDElement(TypeGenreElementDossier AGenre, Cardinal ANumeroElement,
                               const TRappelParcours& ARappel) {
  TBaseXiVlq& b = B("ParcourirDossiersDElement");
  TXiDossier* dossiers = b.XiDossier();
  if (!dossiers) return false;
  const TCardinalDynArray numeros = DossiersDe(Elements("ParcourirDossiersDElement"), AGenre, ANumeroElement);
  TSauvegardeCurseur garde(dossiers);
  for (const Cardinal d : numeros)
    if (dossiers->AccederParNumero(d) && ARappel()) return true;
  return false;
}

Cardinal NombreDossiersDElement(TypeGenreElementDossier AGenre, Cardinal ANumeroElement) {
  return static_cast<Cardinal>(DossiersDe(Elements("NombreDossiersDElement"), AGenre, ANumeroElement).size());
}

bool ElementEstDansUnDossier(TypeGenreElementDossier AGenre, Cardinal ANumeroElement) {
  return VisiterElementsDElement(Elements("ElementEstDansUnDossier"), AGenre, ANumeroElement,
                                 [](Cardinal, const TypeElementDossier&) { return true; });
}

Cardinal DossiersDElementDObjet(TCardinalDynArray& ADossiers, Cardinal ANumeroElement, TypeGenreElementDossier AGenre,
                                Cardinal ANumeroObjetDossier) {
  const TXiDossier* dossiers = B("DossiersDElementDObjet").XiDossier();
  return FiltrerDossiers("DossiersDElementDObjet", ADossiers, AGenre, ANumeroElement,
                         [&](const TXiElementDossier&, Cardinal d) {
                           const auto* r = dossiers ? dossiers->Lire(d) : nullptr;
                           return r && r->NumeroObjetDossier == ANumeroObjetDossier;
                         });
}

Cardinal DossiersDElementAElementUnique(TCardinalDynArray& ADossiers, Cardinal ANumeroElement,
                                        TypeGenreElementDossier AGenre) {
  return FiltrerDossiers("DossiersDElementAElementUnique", ADossiers, AGenre, ANumeroElement,
                         [](const TXiElementDossier& t, Cardinal d) { return NombreElementsDuDossier(t, d) == 1; });
}

Cardinal ElementsDElementDansDossierPartage(TCardinalDynArray& AElements, Cardinal ANumeroElement,
                                            TypeGenreElementDossier AGenre) {
  AElements.clear();
  const TXiElementDossier& t = Elements("ElementsDElementDansDossierPartage");
  VisiterElementsDElement(t, AGenre, ANumeroElement, [&](Cardinal n, const TypeElementDossier& e) {
    if (NombreElementsDuDossier(t, e.NumeroDossier) > 1) AElements.push_back(n);
    return false;
  });
  return static_cast<Cardinal>(AElements.size());
}

void ElementsEtDossiersDeLaPunition(TCardinalDynArray& AElements, TCardinalDynArray& ADossiers,
                                    Cardinal ANumeroPunition) {
  ElementsEtDossiersSeuls("ElementsEtDossiersDeLaPunition", AElements, ADossiers, E::GE_Punition, ANumeroPunition,
                          NumeroObjetDossierDePunitionNumero(ANumeroPunition));
}

void ElementsEtDossiersDeLaSanction(TCardinalDynArray& AElements, TCardinalDynArray& ADossiers,
                                    Cardinal ANumeroSanction) {
  const auto* s = Sanction(B("ElementsEtDossiersDeLaSanction"), ANumeroSanction);
  ElementsEtDossiersSeuls("ElementsEtDossiersDeLaSanction", AElements, ADossiers, E::GE_Sanction, ANumeroSanction,
                          s ? s->NumeroObjetDossier : 0);
}

void ElementsDuDossierASupprimer(TCardinalDynArray& AElements, TElementsParGenre& AEvenements,
                                 Cardinal ANumeroDossier) {
  TBaseXiVlq& b = B("ElementsDuDossierASupprimer");
  const TXiElementDossier& t = Elements("ElementsDuDossierASupprimer");
  AElements.clear();
  TCardinalDynArray& punitions = AEvenements[kCleElementsPunition];
  TCardinalDynArray& sanctions = AEvenements[kCleElementsSanction];
  TCardinalDynArray& communications = AEvenements[kCleElementsCommunication];
  punitions.clear();
  sanctions.clear();
  communications.clear();
  VisiterElementsDuDossier(t, ANumeroDossier, [&](Cardinal n, const TypeElementDossier& e) {
    AElements.push_back(n);
    const auto seulDossier = [&] { return DossiersDe(t, e.GenreElement, e.NumeroElement).size() == 1; };
    switch (e.GenreElement) {
      case E::GE_Punition: {
        const auto* p = Punition(b, e.NumeroElement);
        if (p && ObjetDossierExigeUnDossier(p->NumeroObjetDossier) && seulDossier())
          AjouterUneFois(punitions, e.NumeroElement);
        break;
      }
      case E::GE_Sanction:
        if (Sanction(b, e.NumeroElement) && seulDossier()) AjouterUneFois(sanctions, e.NumeroElement);
        break;
      case E::GE_Communication:
        if (Communication(b, e.NumeroElement) && seulDossier()) AjouterUneFois(communications, e.NumeroElement);
        break;
      default:
        break;
    }
    return false;
  });
}

}  // namespace business::people
