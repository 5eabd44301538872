#include "business/people/VlqInternetCategorie.h"

namespace business::people {

namespace {

model::schoollife::TXiInternetCategorie& Categories(const char* AOperation) {
  return *BaseXiVlqCourante(AOperation).XiInternetCategorie();
}

}  // namespace

bool TInternetCategorie::EstPublie(Cardinal ANumero) {
  const auto* r = Categories("TInternetCategorie.EstPublie").Lire(ANumero);
  return r && r->Publiee;
}

String TInternetCategorie::StrNom(Cardinal ANumero) {
  return Categories("TInternetCategorie.StrNom").Get(ANumero).Nom.VersChaine();
}

bool TInternetCategorie::SuppressionArticleImpossible(Cardinal ANumero) {
  return !Categories("TInternetCategorie.SuppressionArticleImpossible").EstSupprimable(ANumero);
}

}  // namespace business::people
