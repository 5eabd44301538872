#include "business/people/VlqSituation.h"

#include "business/people/LibellesReferenceVlq.h"
#include "model/shared/TableQdr_Situation.h"

namespace business::people {

namespace {

using model::shared::TypeSituation;
using model::shared::TXiSituation;

TXiSituation* Table(const char* AOperation) { return BaseXiVlqCourante(AOperation).XiSituation(); }

}  // namespace

bool TSituation::Existe(const String& ALibelleLong) { return GetArticleNumero(ALibelleLong) != 0; }

Cardinal TSituation::GetArticleNumero(const String& ALibelleLong) {
  auto* t = Table("TSituation.GetArticleNumero");
  return t ? detail::NumeroDeLibelle(t, t->IndexParLibelleLong(), TXiSituation::kLibelleLong,
                                     ALibelleLong)
           : 0;
}

String TSituation::StrLibelleLong(Cardinal ANumero) {
  return ANumero ? detail::ChampDe(Table("TSituation.StrLibelleLong"), ANumero, TXiSituation::kLibelleLong)
                 : String();
}

}  // namespace business::people
