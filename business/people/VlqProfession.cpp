#include "business/people/VlqProfession.h"

#include "business/people/LibellesReferenceVlq.h"
#include "model/shared/TableQdr_Profession.h"

namespace business::people {

namespace {

using model::shared::TypeProfession;
using model::shared::TXiProfession;

TXiProfession* Table(const char* AOperation) { return BaseXiVlqCourante(AOperation).XiProfession(); }

}  // namespace

bool TProfession::Existe(const String& ALibelleLong) { return GetArticleNumero(ALibelleLong) != 0; }

// The label is cut to its stored 40 characters first.
Cardinal TProfession::GetArticleNumero(const String& ALibelleLong) {
  auto* t = Table("TProfession.GetArticleNumero");
  return t ? detail::NumeroDeLibelle(t, t->IndexParLibelleLong(), TXiProfession::kLibelleLong,
                                     String(TXiProfession::TLibelle(ALibelleLong)))
           : 0;
}

String TProfession::StrLibelleLong(Cardinal ANumero) {
  return ANumero ? detail::ChampDe(Table("TProfession.StrLibelleLong"), ANumero, TXiProfession::kLibelleLong)
                 : String();
}

}  // namespace business::people
