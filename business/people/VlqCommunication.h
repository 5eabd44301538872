#pragma once
// Contacts with students' families over the current base: the lookup of a
// contact, a student's contacts in (sent letter, date) order, whether a
// contact is a letter sending, and its display texts. Missing rows give 0,
// false or empty texts.
#include "business/people/CadreObjetsVlq.h"
#include "model/schoollife/TableVlq_Communication.h"

namespace business::people {

using model::schoollife::TypeCommunication;

class TCommunication {
 public:
  TCommunication() = delete;
  // The contact of the same student and sent letter at exactly the same
  // date; 0 when none.
  static Cardinal GetArticleNumero(const TypeCommunication& ACommunication);
  static Cardinal GetArticleNumero(Cardinal A_IBase, const TypeCommunication& ACommunication);
  // Those without a sent letter first, by date, then each letter's in
  // letter-number order; with AQuePublipostage only those of a sent letter.
  static TCardinalDynArray ListeCommunicationsDEleve(Cardinal ANumeroEleve, bool AQuePublipostage);
  // Its medium is the letter-sending one.
  static bool EstUnEnvoiCourrier(const TypeCommunication& ACommunication);
  static bool EstUnEnvoiCourrier(Cardinal ANumero);
  // On one line: each "\r\n" becomes a blank.
  static String StrCommentaire(Cardinal ANumero);
  static String StrInterlocuteur(Cardinal ANumero);
  // The sent letter's label, else the medium's.
  static String StrLettreEnvoyee(Cardinal ANumero);
};

}  // namespace business::people
