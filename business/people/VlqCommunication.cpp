#include "business/people/VlqCommunication.h"

#include "business/people/VlqMedia.h"
#include "business/people/VlqPunition.h"
#include "core/Chaines.h"

namespace business::people {

namespace {

using model::schoollife::TXiCommunication;

TXiCommunication* Table(const char* AOperation) { return BaseXiVlqCourante(AOperation).XiCommunication(); }

const TypeCommunication* Lire(const char* AOperation, Cardinal ANumero) {
  const TXiCommunication* t = Table(AOperation);
  return t && ANumero ? t->Lire(ANumero) : nullptr;
}

}  // namespace

Cardinal TCommunication::GetArticleNumero(const TypeCommunication& ACommunication) {
  return GetArticleNumero(model::queries::TContexteBaseCourante::RangBaseCourante(), ACommunication);
}

Cardinal TCommunication::GetArticleNumero(Cardinal A_IBase, const TypeCommunication& ACommunication) {
  const TXiCommunication* t = BaseXiVlqDeRang(A_IBase, "TCommunication.GetArticleNumero").XiCommunication();
  if (!t) return 0;
  TypeCommunication ligne;
  Cardinal r = 0;
  ParcourirAvecCurseur(t->IndexParEleveLettreEnvoyeeEtDate(), ACommunication, 3, ligne, [&](Cardinal n) {
    if (ligne.Date != ACommunication.Date) return false;
    r = n;
    return true;
  });
  return r;
}

TCardinalDynArray TCommunication::ListeCommunicationsDEleve(Cardinal ANumeroEleve, bool AQuePublipostage) {
  TCardinalDynArray r;
  const TXiCommunication* t = Table("TCommunication.ListeCommunicationsDEleve");
  if (!t) return r;
  TypeCommunication cle;
  cle.NumeroEleve = ANumeroEleve;
  // The walk starts at letter 1 when only the mail-merge letters are asked.
  cle.NumeroLettreEnvoyee = AQuePublipostage ? 1 : 0;
  objectdb::TypeXiSearch_ curseur;
  curseur.InitSearch(t->IndexParEleveLettreEnvoyeeEtDate(), &cle, 2);
  TypeCommunication ligne;
  while (curseur.NextArticle(&ligne)) {
    if (ligne.NumeroEleve != ANumeroEleve) break;
    r.push_back(curseur.FNumero);
  }
  return r;
}

bool TCommunication::EstUnEnvoiCourrier(const TypeCommunication& ACommunication) {
  return ACommunication.NumeroMedia != 0 && ACommunication.NumeroMedia == TGestionMedia::GetNumeroEnvoiCourrier();
}

bool TCommunication::EstUnEnvoiCourrier(Cardinal ANumero) {
  const TypeCommunication* c = Lire("TCommunication.EstUnEnvoiCourrier", ANumero);
  return c && EstUnEnvoiCourrier(*c);
}

String TCommunication::StrCommentaire(Cardinal ANumero) {
  const TypeCommunication* c = Lire("TCommunication.StrCommentaire", ANumero);
  if (!c) return {};
  String r(c->Commentaire);
  core::TMethodesChaine::RemplacerRetoursChariot(r, u" ");
  return r;
}

String TCommunication::StrInterlocuteur(Cardinal ANumero) {
  const TypeCommunication* c = Lire("TCommunication.StrInterlocuteur", ANumero);
  return c ? String(c->Interlocuteur) : String();
}

String TCommunication::StrLettreEnvoyee(Cardinal ANumero) {
  const char* op = "TCommunication.StrLettreEnvoyee";
  const TypeCommunication* c = Lire(op, ANumero);
  if (!c) return {};
  if (c->NumeroLettreEnvoyee == 0) return TMedia::StrLibelle(c->NumeroMedia);
  const auto* lettres = BaseXiVlqCourante(op).XiLettreEnvoyee();
  const auto* l = lettres ? lettres->Lire(c->NumeroLettreEnvoyee) : nullptr;
  return l ? l->LibelleLettreType : String();
}

}  // namespace business::people
