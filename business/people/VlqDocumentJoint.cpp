#include "business/people/VlqDocumentJoint.h"

#include <string>

#include "model/shared/TableQdr_FichierExterne.h"
#include "platform/Texte.h"

namespace business::people {

namespace {

const TypeDocumentJoint* Lire(Cardinal ANumero) {
  return BaseXiVlqCourante("TDocumentJoint").XiDocumentJoint()->Lire(ANumero);
}

Cardinal ArticleDe(TBaseXiVlq& ABase, Cardinal ANumeroProfesseur, const String& ALibellePublie) {
  auto* t = ABase.XiDocumentJoint();
  TypeDocumentJoint cle{};
  cle.NumeroProfesseur = ANumeroProfesseur;
  cle.LienExterne.LibellePublie = ALibellePublie;
  return ChercherParLibelle(t, t->IndexParProfesseurEtLibellePublie(), cle, 2, [&](const TypeDocumentJoint& r) {
    return r.NumeroProfesseur == ANumeroProfesseur && LibellesEgaux(r.LienExterne.LibellePublie, ALibellePublie);
  });
}

}  // namespace

Cardinal TDocumentJoint::GetArticleNumero(Cardinal ANumeroProfesseur, const String& ALibellePublie) {
  return ArticleDe(BaseXiVlqCourante("TDocumentJoint.GetArticleNumero"), ANumeroProfesseur, ALibellePublie);
}

Cardinal TDocumentJoint::GetArticleNumero(Cardinal A_IBase, Cardinal ANumeroProfesseur, const String& ALibellePublie) {
  return ArticleDe(BaseXiVlqDeRang(A_IBase, "TDocumentJoint.GetArticleNumero"), ANumeroProfesseur, ALibellePublie);
}

bool TDocumentJoint::Existe(Cardinal ANumeroProfesseur, const String& ALibellePublie) {
  return GetArticleNumero(ANumeroProfesseur, ALibellePublie) != 0;
}

core::Int64 TDocumentJoint::GetTailleDisque(const TypeDocumentJoint& AArticle) {
  if (!model::schoollife::TXiDocumentJoint::LArticleEstUnFichier(AArticle)) return 0;
  return BaseXiVlqCourante("TDocumentJoint.GetTailleDisque")
      .XiFichierExterne()
      ->TailleFichier(AArticle.LienExterne.NumeroFichierExterne);
}

core::Int64 TDocumentJoint::GetTailleDisque(Cardinal ANumero) {
  const TypeDocumentJoint* r = Lire(ANumero);
  return r ? GetTailleDisque(*r) : 0;
}

TListeCardinal TDocumentJoint::GetListeArticleDeProfesseur(Cardinal ANumeroProfesseur) {
  return BaseXiVlqCourante("TDocumentJoint").XiDocumentJoint()->NumerosArticlesDeProfesseurNumero(ANumeroProfesseur);
}

String TDocumentJoint::StrLibellePublie(Cardinal ANumero) {
  const TypeDocumentJoint* r = Lire(ANumero);
  return r ? StrLibellePublie(*r) : String();
}

String TDocumentJoint::StrAdressePhysique(Cardinal ANumero) {
  const TypeDocumentJoint* r = Lire(ANumero);
  return r ? r->LienExterne.AdressePhysique : String();
}

String TDocumentJoint::StrTaille(const TypeDocumentJoint& AArticle) {
  return platform::U16(std::to_string(GetTailleDisque(AArticle)));
}

String TDocumentJoint::StrTaille(Cardinal ANumero) {
  const TypeDocumentJoint* r = Lire(ANumero);
  return r ? StrTaille(*r) : String();
}

String TDocumentJoint::StrExtension(const TypeDocumentJoint& AArticle) {
  const String& a = AArticle.LienExterne.AdressePhysique;
  const size_t point = a.rfind(u'.');
  if (point == String::npos) return {};
  const size_t separateur = a.find_last_of(u"\\:");
  if (separateur != String::npos && separateur > point) return {};
  return a.substr(point);
}

String TDocumentJoint::StrExtension(Cardinal ANumero) {
  const TypeDocumentJoint* r = Lire(ANumero);
  return r ? StrExtension(*r) : String();
}

}  // namespace business::people
