#pragma once
// The ways of contacting a family (telephone, letter, e-mail...), each in
// two directions: for what the school sends and for the answers it gets. A
// label may be used once per direction, case ignored. Twelve rows are built
// in, found after each load by the stored table's manager under the
// translated texts of the keys below; users add their own.
//
// TypeEchange, one exchange with a family, is declared here with the
// medium it names: the follow-ups of absences hold one for the sending and
// one for the answer.
#include <iterator>

#include "model/assessment/TableVlq_Commun.h"

namespace model::schoollife {

using core::Cardinal;
using core::String;
using core::TDateTime;
using model::shared::TypeChaineCourte25;
using model::shared::TypeChaineCourte5;

struct TypeMedia {
  Cardinal Ident = 0;
  Cardinal Ordre = 0;  // display order
  TypeChaineCourte5 Code;
  TypeChaineCourte25 Libelle;
  bool Envoi = false;  // true: school to family; false: family to school
};
QUORVEL_DECRIRE_RECORD(TypeMedia, Ident, Ordre, Code, Libelle, Envoi)

struct TypeEchange {
  Cardinal NumeroMedia = 0;     // 0 for none
  Cardinal NumeroPersonnel = 0;  // who sent, or who received the answer; 0 for none
  TDateTime Date = 0;           // 0 for none
  String Interlocuteur;         // the addressee of a sending, the author of an answer
};
QUORVEL_DECRIRE_RECORD(TypeEchange, NumeroMedia, NumeroPersonnel, Date, Interlocuteur)

class TXiMedia_Base : public objectdb::TXiConvention<TypeMedia> {
 public:
  Cardinal NumeroArticleDeLibelleEtEnvoi(const TypeChaineCourte25& ALibelle, bool AEnvoi) {
    return NumeroArticleDe(FIndexParLibelleEtEnvoi, &TypeMedia::Libelle, ALibelle, &TypeMedia::Envoi, AEnvoi);
  }
  TIndex IndexParLibelleEtEnvoi() const { return FIndexParLibelleEtEnvoi; }
  // Every medium in display order.
  TIndex IndexParOrdreEtLibelle() const { return FIndexParOrdreEtLibelle; }
  // The media of one direction in display order.
  TIndex IndexParEnvoiOrdreEtLibelle() const { return FIndexParEnvoiOrdreEtLibelle; }

 protected:
  TIndex FIndexParLibelleEtEnvoi = CreerIndexSuivant(Unique, {u"Libelle", u"Envoi"});                       // 2
  TIndex FIndexParOrdreEtLibelle = CreerIndexSuivant(NonUnique, {u"Ordre", u"Libelle"});                    // 3
  TIndex FIndexParEnvoiOrdreEtLibelle = CreerIndexSuivant(NonUnique, {u"Envoi", u"Ordre", u"Libelle"});  // 4
};

// Built-in media are neither modifiable nor deletable; Vider forgets them.
class TXiMedia : public objectdb::TAvecArticlesPreExistants<TXiMedia_Base> {};

// The six built-in media, in their order: each is built in for sending
// (Ordre 1 to 6) and for answers (Ordre 7 to 12).
struct TCleMedia {
  const char16_t* CleLibelle;
  const char16_t* CleCode;
};
inline constexpr TCleMedia kClesMedias[] = {
    {u"VlqActionDeSuiviTelephone", u"VlqActionDeSuiviCodeTelephone"},
    {u"VlqActionDeSuiviCourrier", u"VlqActionDeSuiviCodeCourrier"},
    {u"VlqActionDeSuiviFax", u"VlqActionDeSuiviCodeFax"},
    {u"VlqActionDeSuiviMail", u"VlqActionDeSuiviCodeMail"},
    {u"VlqActionDeSuiviEntretien", u"VlqActionDeSuiviCodeEntretien"},
    {u"VlqActionDeSuiviSMS", u"VlqActionDeSuiviCodeSMS"},
};
inline constexpr Cardinal kNombreMediasPreExistants = 2 * std::size(kClesMedias);

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeMedia);
