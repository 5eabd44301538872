#include "services/product/ImplServiceVlq_OrientationEleve.h"

#include "model/assessment/TableVlq_Eleve.h"
#include "model/schoollife/TableVlq_CommentaireOrientation.h"
#include "model/schoollife/TableVlq_OrientationEleve.h"
#include "services/product/LignesContrats.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::product {

namespace sl = model::schoollife;

namespace {
sl::TXiOrientationEleve& Voeux(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiOrientationEleve(); }
sl::TXiCommentaireOrientation& Commentaires(objectdb::TBaseXi* ABase) {
  return *BaseVlq(ABase).XiCommentaireOrientation();
}
}  // namespace

TServiceOrientationEleve::TResultat TServiceOrientationEleve::CreerSurModele(
    const mc::TypeOrientationEleve& AOrientationEleve, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Voeux(FBaseXiVlq), LigneDe<sl::TypeOrientationEleve>(AOrientationEleve));
  return {};
}

TServiceOrientationEleve::TResultat TServiceOrientationEleve::Creer(Cardinal ANumeroEleve,
                                                                    mc::TypeGenreOrientation AGenreOrientation,
                                                                    Cardinal AOrdre,
                                                                    mc::TypeOrigineSaisieOrientation AOrigineSaisie,
                                                                    Cardinal& ANumeroCree) {
  BaseVlq(FBaseXiVlq).XiEleve()->VerifierReference(ANumeroEleve, false);
  ANumeroCree = shared::CreerArticle(Voeux(FBaseXiVlq), [&](sl::TypeOrientationEleve& v) {
    v.NumeroEleve = ANumeroEleve;
    v.GenreOrientation = shared::Enumere<sl::TypeGenreOrientation>(AGenreOrientation);
    v.Ordre = AOrdre;
    v.OrigineSaisie = shared::Enumere<sl::TypeOrigineSaisieOrientation>(AOrigineSaisie);
  });
  return {};
}

TServiceOrientationEleve::TResultat TServiceOrientationEleve::Modifier(
    Cardinal ANumeroOrientationEleve, const mc::TypeOrientationEleve& AOrientationEleve) {
  shared::ModifierEnregistrement(Voeux(FBaseXiVlq), ANumeroOrientationEleve,
                                 LigneDe<sl::TypeOrientationEleve>(AOrientationEleve));
  return {};
}

TServiceOrientationEleve::TResultat TServiceOrientationEleve::ModifierZone(Cardinal ANumeroOrientationEleve,
                                                                          Cardinal ANumeroZone) {
  shared::ModifierArticle(Voeux(FBaseXiVlq), ANumeroOrientationEleve,
                          [&](sl::TypeOrientationEleve& v) { v.NumeroZone = ANumeroZone; });
  return {};
}

TServiceOrientationEleve::TResultat TServiceOrientationEleve::Supprimer(Cardinal ANumeroOrientationEleve) {
  shared::EnTransaction(*this, [&] {
    const sl::TypeOrientationEleve voeu = Voeux(FBaseXiVlq).Get(ANumeroOrientationEleve);
    if (const Cardinal c = voeu.NumeroCommentaireOrientation) {
      // Whatever the comment's deletion answers, the wish goes: its table
      // refuses the deletion if the comment is still named.
      core::IgnorerResultat(mc::Acceder<mc::IServiceCommentaireOrientation>(*FListeProxies)->Supprimer(c),
                            u"the wish's deletion decides");
    }
    Voeux(FBaseXiVlq).DetruireCS(ANumeroOrientationEleve);
  });
  return {};
}

TServiceCommentaireOrientation::TResultat TServiceCommentaireOrientation::CreerSurModele(
    const mc::TypeCommentaireOrientation& ACommentaireOrientation, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Commentaires(FBaseXiVlq),
                                       LigneDe<sl::TypeCommentaireOrientation>(ACommentaireOrientation));
  return {};
}

TServiceCommentaireOrientation::TResultat TServiceCommentaireOrientation::Creer(const core::String& ALibelle,
                                                                                Cardinal ANumeroEleve,
                                                                                Cardinal& ANumeroCree) {
  BaseVlq(FBaseXiVlq).XiEleve()->VerifierReference(ANumeroEleve, false);
  ANumeroCree = shared::CreerArticle(Commentaires(FBaseXiVlq), [&](sl::TypeCommentaireOrientation& c) {
    c.Libelle = ALibelle;
    c.NumeroEleve = ANumeroEleve;
  });
  return {};
}

TServiceCommentaireOrientation::TResultat TServiceCommentaireOrientation::Modifier(
    Cardinal ANumeroCommentaireOrientation, const mc::TypeCommentaireOrientation& ACommentaireOrientation) {
  shared::ModifierEnregistrement(Commentaires(FBaseXiVlq), ANumeroCommentaireOrientation,
                                 LigneDe<sl::TypeCommentaireOrientation>(ACommentaireOrientation));
  return {};
}

TServiceCommentaireOrientation::TResultat TServiceCommentaireOrientation::ModifierLibelle(
    Cardinal ANumeroCommentaireOrientation, const core::String& ALibelle) {
  shared::ModifierArticle(Commentaires(FBaseXiVlq), ANumeroCommentaireOrientation,
                          [&](sl::TypeCommentaireOrientation& c) { c.Libelle = ALibelle; });
  return {};
}

TServiceCommentaireOrientation::TResultat TServiceCommentaireOrientation::Supprimer(
    Cardinal ANumeroCommentaireOrientation) {
  const Cardinal n = ANumeroCommentaireOrientation;
  Commentaires(FBaseXiVlq).VerifierReference(n, false);
  shared::EnTransaction(*this, [&] {
    sl::TXiOrientationEleve& voeux = Voeux(FBaseXiVlq);
    shared::CascadeParArticle<mc::IServiceOrientationEleve>(
        *FListeProxies, voeux.NumerosArticlesDeCommentaireOrientationNumero(n), [&](auto& s, Cardinal v) {
          sl::TypeOrientationEleve voeu = voeux.Get(v);
          voeu.NumeroCommentaireOrientation = 0;
          core::LeverSiErreur(s.Modifier(v, shared::ContratDe<mc::TypeOrientationEleve>(voeu)));
        });
    Commentaires(FBaseXiVlq).DetruireCS(n);
  });
  return {};
}

}  // namespace services::product
