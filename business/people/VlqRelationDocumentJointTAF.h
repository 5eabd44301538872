#pragma once
// The links of teachers' documents to the homework diary in the current
// base: the rows of a document, an item or an entry, the documents, items
// and entries they name (each once, 0 skipped, in the order first met),
// what a deletion of an item or an entry takes, and the counts and walks
// of an entry's documents. No row is built in; nothing raises for a
// number no row names.
#include "business/people/CadreObjetsVlq.h"
#include "model/contracts/Contrats.h"
#include "model/schoollife/TableVlq_RelationDocumentJointTAF.h"

namespace business::people {

using model::contracts::GetServiceRelationDocumentJointTAF;
using model::schoollife::TypeRelationDocumentJointTAF;

class TRelationDocumentJointTAF {
 public:
  TRelationDocumentJointTAF() = delete;
  // The row of exactly these three numbers; 0 when none.
  static Cardinal GetArticleNumero(Cardinal ANoDocumentJoint, Cardinal ANoTravailAFaire, Cardinal ANoCahierDeTexte);
  static Cardinal GetArticleNumero(Cardinal A_IBase, Cardinal ANoDocumentJoint, Cardinal ANoTravailAFaire,
                                   Cardinal ANoCahierDeTexte);
  static bool Existe(Cardinal ANoDocumentJoint, Cardinal ANoTravailAFaire, Cardinal ANoCahierDeTexte);
  static bool EstUnArticleParDefaut(const TypeRelationDocumentJointTAF&) { return false; }
  static bool EstUnArticleParDefaut(Cardinal) { return false; }

  static Cardinal GetNbArticlesDeDocumentJoint(Cardinal ANoDocumentJoint);
  static TListeCardinal GetListeArticlesDeDocumentJoint(Cardinal ANoDocumentJoint);
  static TListeCardinal GetListeTravailAFaireDeDocumentJoint(Cardinal ANoDocumentJoint);
  static TListeCardinal GetListeCahierDeTexteDeDocumentJoint(Cardinal ANoDocumentJoint);
  static TListeCardinal GetListeArticlesDeTravailAFaire(Cardinal ANoTravailAFaire);
  static TListeCardinal GetListeDocumentJointDeTravailAFaire(Cardinal ANoTravailAFaire);
  // ASeulementLieAuCahier: only the rows of the entry itself (item 0).
  static TListeCardinal GetListeArticlesDeCahierDeTexte(Cardinal ANoCahierDeTexte, bool ASeulementLieAuCahier);
  static TListeCardinal GetListeDocumentJointDeCahierDeTexte(Cardinal ANoCahierDeTexte, bool ASeulementLieAuCahier);

  // What deleting an item or an entry takes: the documents that only its
  // rows hold (their one row in the whole table is one of its rows), and
  // its rows whose document other rows hold too, which go alone.
  static TListeCardinal GetDocJointSurSuppressionTravailAFaire(Cardinal ANoTravailAFaire);
  static TListeCardinal GetRelationSurSuppressionTravailAFaire(Cardinal ANoTravailAFaire);
  static TListeCardinal GetDocJointSurSuppressionCahierDeTexte(Cardinal ANoCahierDeTexte);
  static TListeCardinal GetRelationSurSuppressionCahierDeTexte(Cardinal ANoCahierDeTexte);
};

// The rows of the diary entry the diary table stands on, by entry: the
// document table positioned on each row's document for the callback (and
// put back after it). Stops on the first true, which it returns.
bool ParcourirDocumentsJointsDuCahierDeTexteCourant(const TRappelParcours& ARappel);
// The same over the rows of the entry itself (item 0), by document.
bool ParcourirDocumentsJointsPropresDuCahierDeTexteCourant(const TRappelParcours& ARappel);
Cardinal NombreDocumentsJointsPropresDuCahierDeTexteCourant();
// The distinct documents of the entry's rows (its items' rows naming it
// included) that are files, respectively of any other nature. Positions
// the diary table on the entry; 0 for 0 or a free number, no cursor moved.
Cardinal NombreFichiersDuCahierDeTexte(Cardinal ANumeroCahierDeTexte);
Cardinal NombreURLDuCahierDeTexte(Cardinal ANumeroCahierDeTexte);

}  // namespace business::people
