#pragma once
// The elements of disciplinary files over the current base: each attaches
// one event (an absence, a lateness, an exemption, a punishment, a sanction
// or a communication) to a file. The display texts of an element, the
// events that share a file, the walks from a file or from an event, and
// what the file and event services gather before they delete or move rows.
//
// TElementDossier's methods that take an element number raise the table's
// missing-row exception for a number that names no row.
#include <map>

#include "business/people/CadreObjetsVlq.h"
#include "business/people/VlqObjetDossier.h"
#include "model/schoollife/TableVlq_ElementDossier.h"

namespace business::people {

using model::schoollife::TypeElementDossier;
using model::schoollife::TypeGenreElementDossier;

class TElementDossier {
 public:
  TElementDossier() = delete;
  // The element attaching the record's event (kind and number) to the
  // record's file; 0 when none.
  static Cardinal GetArticleNumero(const TypeElementDossier& AElementDossier);
  static Cardinal GetArticleNumero(Cardinal A_IBase, const TypeElementDossier& AElementDossier);
  static bool EstUnArticleParDefaut(Cardinal) { return false; }
  static bool EstUnArticleParDefaut(const TypeElementDossier&) { return false; }
  static bool ArticleReference(Cardinal) { return false; }
  static bool SuppressionArticleImpossible(Cardinal) { return false; }
  // The events of kind AGenreDest sharing a file with event ANoElementSrce
  // of kind AGenreSrce, each once, files in the order of the source's
  // elements and each file's elements in element order.
  static TCardinalDynArray GetTableauElementDeGenreDElementEtGenre(TypeGenreElementDossier AGenreDest,
                                                                   Cardinal ANoElementSrce,
                                                                   TypeGenreElementDossier AGenreSrce);
  // Texts of the element's event.
  static String StrTitre(Cardinal ANumeroDossier);
  static String StrIntiale(Cardinal ANumeroDossier);
  static String StrCommentaire(Cardinal ANumeroDossier);
  static String StrCirconstance(Cardinal ANumeroDossier);
  static String StrDate(Cardinal ANumeroDossier);
  static String StrResponsable(Cardinal ANumeroDossier);
  static String StrInterlocuteur(Cardinal ANumeroDossier);
  // A communication whose medium is not a sending one.
  static bool EstReponseCourrier(Cardinal ANumeroDossier);
  // The colour of its kind.
  static TColor GetCouleur(Cardinal ANumeroDossier);
};

// The colour of a kind of element, as GetCouleur gives it; white for
// any other value.
TColor CouleurGenreElementDossier(TypeGenreElementDossier AGenre);

// The file's elements in element order, positioned, until the callback
// answers true.
bool ParcourirElementsDuDossier(Cardinal ANumeroDossier, const TRappelParcours& ARappel);
bool ParcourirElementsDuDossierCourant(const TRappelParcours& ARappel);
Cardinal NombreElementsDuDossierCourant();
// The elements attaching the event, positioned.
bool ParcourirElementsDElement(TypeGenreElementDossier AGenre, Cardinal ANumeroElement, const TRappelParcours& ARappel);
// The files holding the event, the file table positioned on each in turn;
// the numbers are gathered first, so the callback may change the elements.
bool ParcourirDossiersDElement(TypeGenreElementDossier AGenre, Cardinal ANumeroElement, const TRappelParcours& ARappel);
Cardinal NombreDossiersDElement(TypeGenreElementDossier AGenre, Cardinal ANumeroElement);
bool ElementEstDansUnDossier(TypeGenreElementDossier AGenre, Cardinal ANumeroElement);
// Fills ADossiers with the files holding the event whose reason is
// ANumeroObjetDossier; their count.
Cardinal DossiersDElementDObjet(TCardinalDynArray& ADossiers, Cardinal ANumeroElement, TypeGenreElementDossier AGenre,
                                Cardinal ANumeroObjetDossier);
// The files holding the event and nothing else; their count.
Cardinal DossiersDElementAElementUnique(TCardinalDynArray& ADossiers, Cardinal ANumeroElement,
                                        TypeGenreElementDossier AGenre);
// The event's elements whose file holds more than one element; their count.
Cardinal ElementsDElementDansDossierPartage(TCardinalDynArray& AElements, Cardinal ANumeroElement,
                                            TypeGenreElementDossier AGenre);
// AElements: every element of the event; ADossiers: the files that hold
// the event alone and have the event's own reason. Both emptied first,
// left empty for number 0.
void ElementsEtDossiersDeLaPunition(TCardinalDynArray& AElements, TCardinalDynArray& ADossiers,
                                    Cardinal ANumeroPunition);
void ElementsEtDossiersDeLaSanction(TCardinalDynArray& AElements, TCardinalDynArray& ADossiers,
                                    Cardinal ANumeroSanction);

// Events by kind: "punition", "sanction", "communication".
using TElementsParGenre = std::map<String, TCardinalDynArray>;
inline constexpr char16_t kCleElementsPunition[] = u"punition";
inline constexpr char16_t kCleElementsSanction[] = u"sanction";
inline constexpr char16_t kCleElementsCommunication[] = u"communication";
// AElements: every element of the file. The three arrays of AEvenements,
// emptied first: the punishments whose reason requires a file, and the
// existing sanctions and communications, that this file alone holds.
void ElementsDuDossierASupprimer(TCardinalDynArray& AElements, TElementsParGenre& AEvenements, Cardinal ANumeroDossier);

}  // namespace business::people
