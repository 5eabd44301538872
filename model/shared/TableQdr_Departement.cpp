#include "model/shared/TableQdr_Departement.h"

#include <algorithm>

#include "platform/Collation.h"

namespace model::shared {

void NormaliserCodeDepartement(TypeChaineCourte3& ACode) {
  String code = ACode.TexteSansControle();
  if (code.empty()) return;
  code = platform::EnMajuscules(Rogner(code));
  const bool nombre = !code.empty() && std::all_of(code.begin(), code.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
  if (nombre)
    while (code.size() < 3) code.insert(code.begin(), u'0');
  ACode = TypeChaineCourte3(code);
}

String CodeDepartementAffiche(StringView ACode) {
  if (ACode.size() == 3 && ACode[0] == u'0') return String(ACode.substr(1));
  return String(ACode);
}

Cardinal TXiDepartement::NumeroArticleDeCode(const TypeChaineCourte3& ACode) {
  TypeChaineCourte3 code = ACode;
  NormaliserCodeDepartement(code);
  return NumeroArticleDe(FIndexParCode, &TypeDepartement::Code, code);
}

}  // namespace model::shared

QUORVEL_TABLE_INSTANCIEE(model::shared::TypeDepartement);
