#include "business/people/VlqProgrammationPunition.h"

#include "business/people/VlqPunition.h"
#include "core/Chaines.h"
#include "model/queries/Requetes_Punition.h"

namespace business::people {

namespace {

using model::schoollife::TXiProgrammationPunition;

TXiProgrammationPunition* Table(const char* AOperation) {
  return BaseXiVlqCourante(AOperation).XiProgrammationPunition();
}

TCardinalDynArray Seances(const char* AOperation, Cardinal ANumeroPunition) {
  TXiProgrammationPunition* t = Table(AOperation);
  return t && ANumeroPunition ? t->NumerosArticlesDePunitionNumero(ANumeroPunition) : TCardinalDynArray{};
}

}  // namespace

TCardinalDynArray TProgrammationPunition::GetListeArticlesDePunitionNumero(Cardinal ANumeroPunition) {
  return Seances("TProgrammationPunition.GetListeArticlesDePunitionNumero", ANumeroPunition);
}

bool TProgrammationPunition::ExistePourLaPunitionNumero(Cardinal ANumeroPunition) {
  return !Seances("TProgrammationPunition.ExistePourLaPunitionNumero", ANumeroPunition).empty();
}

String TProgrammationPunition::StrDatesReportDePunitionNumero(Cardinal ANumeroPunition) {
  const char* op = "TProgrammationPunition.StrDatesReportDePunitionNumero";
  const auto* requetes = BaseXiVlqCourante(op).RequetesPunition();
  String r;
  if (!requetes) return r;
  for (const Cardinal n : Seances(op, ANumeroPunition)) {
    const TDateTime date = requetes->DateReportDeProgrammationPunitionNumero(n);
    if (date <= 0) continue;
    if (!r.empty()) r += u", ";
    r += DateCourteAnneeSurDeuxChiffres(date);
  }
  return r;
}

Cardinal NumeroProgrammationUniqueDePunition(Cardinal ANumeroPunition) {
  const TCardinalDynArray s = Seances("NumeroProgrammationUniqueDePunition", ANumeroPunition);
  if (s.empty()) return 0;
  return s.size() == 1 ? s.front() : UINT32_MAX;
}

String StrCommentairesProgrammationsDePunition(Cardinal ANumeroPunition, bool ASansRetourChariot) {
  const char* op = "StrCommentairesProgrammationsDePunition";
  const TXiProgrammationPunition* t = Table(op);
  String r;
  for (const Cardinal n : Seances(op, ANumeroPunition)) {
    const TypeProgrammationPunition* p = t->Lire(n);
    if (!p) continue;
    String texte = p->Commentaire;
    if (ASansRetourChariot) core::TMethodesChaine::RemplacerRetoursChariot(texte, u" ");
    if (!r.empty()) r += u", ";
    r += texte;
  }
  return r;
}

}  // namespace business::people
