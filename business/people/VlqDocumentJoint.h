#pragma once
// Teachers' attached documents of the current base: lookups by owner and
// published label, sizes and texts. A number naming no document gives an
// empty text, 0 or false; no row is built in.
#include "business/people/CadreObjetsVlq.h"
#include "model/schoollife/TableVlq_DocumentJoint.h"

namespace business::people {

using model::schoollife::TypeDocumentJoint;

class TDocumentJoint {
 public:
  TDocumentJoint() = delete;
  // In the current base, or in the base of rank A_IBase: the first row at
  // or after (teacher, label) in the owner-and-label index, accepted when it
  // is the teacher's and the labels are equal trimmed, ignoring case and
  // accents; 0 otherwise.
  static Cardinal GetArticleNumero(Cardinal ANumeroProfesseur, const String& ALibellePublie);
  static Cardinal GetArticleNumero(Cardinal A_IBase, Cardinal ANumeroProfesseur, const String& ALibellePublie);
  static bool Existe(Cardinal ANumeroProfesseur, const String& ALibellePublie);
  static bool EstUnArticleParDefaut(const TypeDocumentJoint&) { return false; }
  static bool EstUnArticleParDefaut(Cardinal) { return false; }
  // A file's stored size; 0 for a web address.
  static core::Int64 GetTailleDisque(const TypeDocumentJoint& AArticle);
  static core::Int64 GetTailleDisque(Cardinal ANumero);
  // By published label.
  static TListeCardinal GetListeArticleDeProfesseur(Cardinal ANumeroProfesseur);
  static String StrLibellePublie(const TypeDocumentJoint& AArticle) { return AArticle.LienExterne.LibellePublie; }
  static String StrLibellePublie(Cardinal ANumero);
  static String StrAdressePhysique(Cardinal ANumero);
  // GetTailleDisque in decimal digits ("0" for a web address).
  static String StrTaille(const TypeDocumentJoint& AArticle);
  static String StrTaille(Cardinal ANumero);
  // From the last period of the address, period included, when it comes
  // after the last path separator (backslash or colon); empty otherwise.
  static String StrExtension(const TypeDocumentJoint& AArticle);
  static String StrExtension(Cardinal ANumero);
};

}  // namespace business::people
