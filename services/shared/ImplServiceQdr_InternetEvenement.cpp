#include "services/shared/ImplServiceQdr_InternetEvenement.h"

#include "model/schoollife/TableVlq_InternetRelationEvenementDocJointEtablissement.h"
#include "model/schoollife/TableVlq_InternetRelationEvenementPublic.h"
#include "model/shared/TableQdr_InternetEvenement.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::shared {

using model::shared::TypeInternetEvenement;
using TRes = TServiceInternetEvenement::TRes;

namespace {

model::shared::TXiInternetEvenement& Table(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiInternetEvenement(); }

template <class F>
TRes Changer(objectdb::TBaseXi* ABase, Cardinal ANumero, F&& AChanger) {
  ModifierArticle(Table(ABase), ANumero, std::forward<F>(AChanger));
  return {};
}

}  // namespace

TRes TServiceInternetEvenement::CreerSurModele(const mc::TypeInternetEvenement& AInternetEvenement,
                                               Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiQDR), LigneQdrDe<TypeInternetEvenement>(AInternetEvenement));
  return {};
}

TRes TServiceInternetEvenement::Creer(const String& ATitre, core::TDateTime ADateDeDebut, core::TDateTime ADateDeFin,
                                      core::TDateTime AHeureDeDebut, core::TDateTime AHeureDeFin, bool ASansHoraire,
                                      core::Integer ACouleur, const String& ACommentaire,
                                      const mc::TypeListeInternetPublics& AListePublics, bool APublie,
                                      mc::TypeGenreInternetEvenement AGenre, Cardinal AIdentZKTSession,
                                      Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(FBaseXiQDR), [&](TypeInternetEvenement& e) {
    e.Titre = core::TypeChaineCourte50(ATitre);
    e.DateDeDebut = ADateDeDebut;
    e.DateDeFin = ADateDeFin;
    e.HeureDeDebut = AHeureDeDebut;
    e.HeureDeFin = AHeureDeFin;
    e.SansHoraire = ASansHoraire;
    e.Couleur = ACouleur;
    e.Commentaire = core::TypeChaineCourte255(ACommentaire);
    e.ListePublics = LigneQdrDe<model::shared::TypeListeInternetPublics>(AListePublics);
    e.Publie = APublie;
    e.Genre = Enumere<model::shared::TypeGenreInternetEvenement>(AGenre);
    e.IdentZktSession = AIdentZKTSession;
  });
  return {};
}

TRes TServiceInternetEvenement::ModifierTitre(Cardinal ANumero, const String& ATitre) {
  return Changer(FBaseXiQDR, ANumero, [&](TypeInternetEvenement& e) { e.Titre = core::TypeChaineCourte50(ATitre); });
}

TRes TServiceInternetEvenement::ModifierDateDeDebut(Cardinal ANumero, core::TDateTime ADate) {
  return Changer(FBaseXiQDR, ANumero, [&](TypeInternetEvenement& e) { e.DateDeDebut = ADate; });
}

TRes TServiceInternetEvenement::ModifierDateDeFin(Cardinal ANumero, core::TDateTime ADate) {
  return Changer(FBaseXiQDR, ANumero, [&](TypeInternetEvenement& e) { e.DateDeFin = ADate; });
}

TRes TServiceInternetEvenement::ModifierHeureDeDebut(Cardinal ANumero, core::TDateTime AHeure) {
  return Changer(FBaseXiQDR, ANumero, [&](TypeInternetEvenement& e) { e.HeureDeDebut = AHeure; });
}

TRes TServiceInternetEvenement::ModifierHeureDeFin(Cardinal ANumero, core::TDateTime AHeure) {
  return Changer(FBaseXiQDR, ANumero, [&](TypeInternetEvenement& e) { e.HeureDeFin = AHeure; });
}

TRes TServiceInternetEvenement::ModifierSansHoraire(Cardinal ANumero, bool ASansHoraire) {
  return Changer(FBaseXiQDR, ANumero, [&](TypeInternetEvenement& e) { e.SansHoraire = ASansHoraire; });
}

TRes TServiceInternetEvenement::ModifierCouleur(Cardinal ANumero, core::Integer ACouleur) {
  return Changer(FBaseXiQDR, ANumero, [&](TypeInternetEvenement& e) { e.Couleur = ACouleur; });
}

TRes TServiceInternetEvenement::ModifierCommentaire(Cardinal ANumero, const String& ACommentaire) {
  return Changer(FBaseXiQDR, ANumero,
                 [&](TypeInternetEvenement& e) { e.Commentaire = core::TypeChaineCourte255(ACommentaire); });
}

TRes TServiceInternetEvenement::ModifierListePublics(Cardinal ANumero, const mc::TypeListeInternetPublics& AListe) {
  return Changer(FBaseXiQDR, ANumero, [&](TypeInternetEvenement& e) {
    e.ListePublics = LigneQdrDe<model::shared::TypeListeInternetPublics>(AListe);
  });
}

TRes TServiceInternetEvenement::ModifierPublie(Cardinal ANumero, bool APublie) {
  return Changer(FBaseXiQDR, ANumero, [&](TypeInternetEvenement& e) { e.Publie = APublie; });
}

TRes TServiceInternetEvenement::Supprimer(Cardinal ANumero) {
  auto& table = Table(FBaseXiQDR);
  table.VerifierReference(ANumero, false);
  EnTransaction(*this, [&] {
    // The audience and the document links sit in the product base; another
    // base holds none.
    if (model::queries::TBaseXiVlq* vlq = BaseVlqDe(FBaseXiQDR)) {
      Cascade<mc::IServiceInternetRelationEvenementPublic>(
          *FListeProxies, vlq->XiInternetRelationEvenementPublic()->NumerosArticlesDInternetEvenementNumero(ANumero),
          [](auto& s, const TCardinalDynArray& t) { LeverSiErreur(s.SupprimerTableauRelations(t, kAnnulerSiErreur)); });
      Cascade<mc::IServiceInternetRelationEvenementDocJointEtablissement>(
          *FListeProxies,
          vlq->XiInternetRelationEvenementDocJointEtablissement()->NumerosArticlesDInternetEvenementNumero(ANumero),
          kSupprimerTableau);
    }
    table.DetruireCS(ANumero);
  });
  return {};
}

TRes TServiceInternetEvenement::SupprimerTableau(const core::TCardinalDynArray& ATableau,
                                                 objectdb::TypeOptionOperationTableau AOption) {
  return shared::SupprimerTableau(Table(FBaseXiQDR), ATableau, AOption, [this](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::shared
