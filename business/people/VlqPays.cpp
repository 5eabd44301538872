#include "business/people/VlqPays.h"

#include "business/people/LibellesReferenceVlq.h"
#include "core/ChainesRessources.h"
#include "core/Traduction.h"
#include "model/shared/TableQdr_Pays.h"

namespace business::people {

namespace {

using model::shared::TypePays;

[[maybe_unused]] const bool kTexteDeclare = core::DeclarerTexteParDefaut(u"VlqPaysFrance", u"France");

model::shared::TXiPays* Table(const char* AOperation) { return BaseXiVlqCourante(AOperation).XiPays(); }

Cardinal DeNom(const String& ANom) {
  auto* t = Table("TPays.GetArticleNumeroDeNom");
  return t ? detail::NumeroDeLibelle(t, t->IndexParNom(), &TypePays::Nom, String(model::shared::TypeChaineCourte30(ANom)))
           : 0;
}

Cardinal DeNationalite(const String& ANationalite) {
  auto* t = Table("TPays.GetArticleNumeroDeNationalite");
  return t ? detail::NumeroDeLibelle(t, t->IndexParNationalite(), &TypePays::Nationalite,
                                     String(model::shared::TypeChaineCourte30(ANationalite)))
           : 0;
}

template <class C>
String Champ(const char* AOperation, Cardinal ANumero, C TypePays::*AChamp) {
  return ANumero ? detail::ChampDe(Table(AOperation), ANumero, AChamp) : String();
}

}  // namespace

bool TPays::ExisteNom(const String& ANom) { return DeNom(ANom) != 0; }
bool TPays::ExisteNationalite(const String& ANationalite) { return DeNationalite(ANationalite) != 0; }
Cardinal TPays::GetArticleNumeroDeNom(const String& ANom) { return DeNom(ANom); }
Cardinal TPays::GetArticleNumeroDeNationalite(const String& ANationalite) { return DeNationalite(ANationalite); }

TCardinalDynArray TPays::GetArticlesParDefaut() {
  TCardinalDynArray r;
  if (const Cardinal n = DeNom(core::Traduire(u"VlqPaysFrance"))) r.push_back(n);
  return r;
}

String TPays::StrNom(Cardinal ANumero) { return Champ("TPays.StrNom", ANumero, &TypePays::Nom); }
String TPays::StrNationalite(Cardinal ANumero) { return Champ("TPays.StrNationalite", ANumero, &TypePays::Nationalite); }
String TPays::StrCode(Cardinal ANumero) { return Champ("TPays.StrCode", ANumero, &TypePays::Code); }

}  // namespace business::people
