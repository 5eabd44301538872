#include "compare/comparers/ComparateurTableXi.h"

#include <algorithm>
#include <string>

#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"
#include "objectdb/References.h"
#include "platform/Collation.h"
#include "platform/Texte.h"

namespace compare {

namespace {

String EnMinuscules(const String& ATexte) { return platform::EnMinuscules(ATexte); }

bool EstReference(const TXiClientServeur_& ATable, const TInfoChamp* AChamp) {
  for (const auto& r : ATable.Referencements())
    if (r->FChamp == AChamp) return true;
  return false;
}

// The scratch buffers of a run, given back whatever happens.
class TTampon {
 public:
  explicit TTampon(objectdb::TXi& ATable) : FTable(ATable), FTampon(ATable.AllouerBufferTemporaire()) {}
  ~TTampon() { FTable.LibererBufferTemporaire(FTampon); }
  TTampon(const TTampon&) = delete;
  TTampon& operator=(const TTampon&) = delete;
  void* Get() const { return FTampon; }

 private:
  objectdb::TXi& FTable;
  void* FTampon;
};

}  // namespace

ExceptionTranslationNumero::ExceptionTranslationNumero(const String& AMessage)
    : std::runtime_error(platform::U8(AMessage)), FMessage(AMessage) {}

// ---------------------------------------------------------------------------

TIndexComparaisonChamps::TIndexComparaisonChamps(objectdb::TXi* AXi, const std::vector<TInfoChamp*>& AChamps)
    : TIndexComparaisonInterne_(AXi, AChamps), FChamps(AChamps) {
  if (AXi->NombreArticles() > 0) FArticlesModifies.AssignSorted(AXi->NumerosArticles());
}

TIndexComparaisonChamps::~TIndexComparaisonChamps() { Detacher(); }

std::vector<TInfoChamp*> TIndexComparaisonChamps::CompareContenus_(const void* AContenuSrc,
                                                                   const void* AContenuDest) const {
  std::vector<TInfoChamp*> r;
  for (TInfoChamp* c : FChamps)
    if (c->FComparateur && c->FComparateur(c->Adresse(AContenuSrc), c->Adresse(AContenuDest)) != 0) r.push_back(c);
  return r;
}

String TIndexComparaisonChamps::ToString() const { return TIndexXi::ToString() + u" [" + FComparateur.ToString() + u"]"; }

String TexteValeurChamp(const TInfoChamp& AChamp, const void* AContenu) {
  if (AChamp.FTypeInfo == &core::QuorvelDescriptionDe(static_cast<core::TypeMotDePasseCrypte*>(nullptr)))
    return u"****";
  if (AChamp.FTypeInfo == &core::QuorvelDescriptionDe(static_cast<core::TypeLoginCrypte*>(nullptr)))
    return core::LoginCrypteVersChaine(*static_cast<const core::TypeLoginCrypte*>(AChamp.Adresse(AContenu)));
  return AChamp.StrContenuChamp(AContenu);
}

// ---------------------------------------------------------------------------

String TComparateurTableXi::StrArticle(const void* AContenu, const String& ASeparateur,
                                       TXiClientServeur_& ATable) const {
  String r;
  for (size_t i = 0; i < FChampsAAfficher.size(); ++i) {
    const TInfoChamp* c = FChampsAAfficher[i];
    if (i > 0) r += ASeparateur;
    r += c->FNomChamp + u" : " + TexteValeurChamp(*c, AContenu);
    TXiClientServeur_* cible = nullptr;
    if (i == 0 || !objectdb::TableReferenceeParChamp(ATable, c, AContenu, cible) || !cible) continue;
    const Cardinal numero = *static_cast<const Cardinal*>(c->Adresse(AContenu));
    const void* reference = cible->Contenu(numero);
    if (!reference || !FAssociationClasseComparateur) continue;
    const auto it = FAssociationClasseComparateur->find(cible->ClassTypeXiCS());
    if (it == FAssociationClasseComparateur->end() || !it->second->MoinsDeChampsAAfficher()) continue;
    r += u" (" + it->second->StrArticle(reference, u", ", *cible) + u")";
  }
  return r;
}

void TComparateurTableXi::TraduireReferences(TXiClientServeur_& ATableSrc, void* AMasque) {
  objectdb::TraduireReferences(ATableSrc, AMasque, [this](TXiClientServeur_*& ACible, Cardinal ANumero) -> Cardinal {
    const std::type_index classe = ACible->ClassTypeXiCS();
    // The translated number belongs to the destination table, where an ident is read.
    if (FBaseDest)
      if (TXiClientServeur_* dest = FBaseDest->GetTable(classe)) ACible = dest;
    if (FTableVerifAutoRef && classe == FTableVerifAutoRef->ClassTypeXiCS()) {
      FAvecAutoReferencement = true;
      return 0;
    }
    Cardinal traduit = 0;
    if (!FTranslateurReferences || !FTranslateurReferences->GetReference(classe, ANumero, traduit))
      throw ExceptionTranslationNumero(
          core::FormaterMessage(u"Aucune correspondance dans la table %s n'a été trouvée pour le numéro %d",
                                {ACible->ClassName(), static_cast<core::Int64>(ANumero)}));
    return traduit;
  });
}

TRef<IErreur> TComparateurTableXi::PreparerArticle(TXiClientServeur_& ATableSrc, Cardinal ANumero, void* AArticle,
                                                   void* AMasque) {
  if (!ATableSrc.GetContenuArticle_(ANumero, AArticle))
    return core::NouvelleErreur(core::FormaterMessage(u"Table source : article numéro %d inexistant",
                                                      {static_cast<core::Int64>(ANumero)}));
  ATableSrc.GestionContenu().FProcCopie(AArticle, AMasque);
  String erreur;
  try {
    TraduireReferences(ATableSrc, AMasque);
    return {};
  } catch (const objectdb::EExceptionReferencementInvalide& e) {
    for (const objectdb::TReferencement* r : e.FReferencements) erreur += u"\r\n" + r->ToString();
  } catch (const ExceptionTranslationNumero& e) {
    erreur = u"Référence non trouvée : " + e.Message();
  } catch (const std::exception& e) {
    erreur = u"Exception déclanchée lors de la translation des references :" + platform::U16(e.what());
  }
  TRef<IErreur> r;
  core::AjouterAErreur(core::NouvelleErreur(erreur), r,
                       u"Erreur sur l'article d'" + StrArticle(AArticle, u"\r\n    ", ATableSrc));
  return r;
}

TRef<IErreur> TComparateurTableXi::ComparerContenus(TXiClientServeur_& ATableSrc, TXiClientServeur_& ATableDest,
                                                    const void* AArticle, const void* AMasque, Cardinal ANumeroDest) {
  const void* dest = ATableDest.Contenu(ANumeroDest);
  if (!dest) return {};
  const std::vector<TInfoChamp*> differents = FIndexComparaisonChamps->CompareContenus_(AMasque, dest);
  if (differents.empty()) return {};
  String champs = u"Champs différents";
  for (const TInfoChamp* c : differents)
    champs += u"\r\n" + c->FNomChamp + u" : " + TexteValeurChamp(*c, AMasque) + u" => " + TexteValeurChamp(*c, dest);
  TRef<IErreur> r;
  core::AjouterAErreur(core::NouvelleErreur(champs), r,
                       core::FormaterMessage(u"Les articles d'ident %d et %d sont différents : (Article Source : %s)",
                                             {static_cast<core::Int64>(ATableSrc.GetIdent_(AArticle)),
                                              static_cast<core::Int64>(ATableDest.GetIdent_(dest)),
                                              StrArticle(AArticle, u", ", ATableSrc)}));
  return r;
}

void TComparateurTableXi::LancerComparaison(TXiClientServeur_& ATableSrc, TXiClientServeur_& ATableDest,
                                            TRef<IErreur>& AErreur, const std::vector<String>& AChampsAAfficher,
                                            const std::vector<String>& AChampsNonCompares) {
  const String titre = u"Table [" + ATableSrc.ClassName() + u"]";
  const std::type_index classe = ATableSrc.ClassTypeXiCS();
  if (!FTranslateurReferences) {
    core::AjouterAErreur(core::NouvelleErreur(u"Aucun translateur de références"), AErreur, titre);
    return;
  }
  // Rows are compared byte for byte through one record description.
  if (ATableDest.ClassTypeXiCS() != classe ||
      ATableDest.GestionContenu().FTypeInfo != ATableSrc.GestionContenu().FTypeInfo) {
    core::AjouterAErreur(core::NouvelleErreur(u"Table dest d'une autre classe : " + ATableDest.ClassName()), AErreur,
                         titre);
    return;
  }
  // A name that is no field of the record is reported; the others still count.
  for (const std::vector<String>* noms : {&AChampsAAfficher, &AChampsNonCompares})
    for (const String& n : *noms)
      if (!ATableSrc.GetInfosChamps().GetInfoChamp(n))
        core::AjouterAErreur(core::NouvelleErreur(u"Champ inconnu : " + n), AErreur, titre);
  FTableVerifAutoRef = &ATableSrc;
  FAvecAutoReferencement = false;
  FNumerosArticlesTrouves.clear();

  // Fields shown, in the record's order.
  const std::vector<TInfoChamp*>& champsSrc = ATableSrc.GetInfosChamps().GetListeChamps();
  FMoinsDeChampsAAfficher = !AChampsAAfficher.empty();
  FChampsAAfficher.clear();
  std::vector<String> aAfficher;
  for (const String& n : AChampsAAfficher) aAfficher.push_back(EnMinuscules(n));
  for (TInfoChamp* c : champsSrc)
    if (!FMoinsDeChampsAAfficher ||
        std::find(aAfficher.begin(), aAfficher.end(), EnMinuscules(c->FNomChamp)) != aAfficher.end())
      FChampsAAfficher.push_back(c);

  // Fields compared: a composite kept whole hides its parts.
  std::vector<String> nonCompares;
  for (const String& n : AChampsNonCompares) nonCompares.push_back(EnMinuscules(n));
  std::vector<TInfoChamp*> compares;
  for (TInfoChamp* c : ATableDest.GetInfosChamps().GetListeChamps()) {
    if (std::find(nonCompares.begin(), nonCompares.end(), EnMinuscules(c->FNomChamp)) != nonCompares.end()) continue;
    if (EstReference(ATableDest, c) || !c->FComparateur) continue;
    bool parentGarde = false;
    for (const TInfoChamp* p = c->FParent; p && !parentGarde; p = p->FParent)
      parentGarde = std::find(compares.begin(), compares.end(), p) != compares.end();
    if (!parentGarde) compares.push_back(c);
  }

  try {
    FIndexComparaisonChamps = std::make_unique<TIndexComparaisonChamps>(&ATableDest, compares);
    FIndexTrouverArticle = objectdb::IndexUniqueHorsIdent(ATableDest);
    if (FIndexTrouverArticle)
      for (TInfoChamp* c : FIndexTrouverArticle->ChampsIndex())
        if (EstReference(ATableDest, c)) FIndexTrouverArticle = nullptr;
    if (!FIndexTrouverArticle) FIndexTrouverArticle = FIndexComparaisonChamps.get();

    if (ATableSrc.NombreArticles() != ATableDest.NombreArticles())
      core::AjouterAErreur(
          core::NouvelleErreur(core::FormaterMessage(
              u"Les deux tables n'ont pas le même nombre d'articles : Table source : %d -> Table dest : %d",
              {static_cast<core::Int64>(ATableSrc.NombreArticles()),
               static_cast<core::Int64>(ATableDest.NombreArticles())})),
          AErreur, titre);

    TTampon article(ATableSrc);
    TTampon masque(ATableSrc);
    TRef<IErreur> erreurLigne;
    for (const Cardinal n : ATableSrc.NumerosArticles()) {
      erreurLigne = PreparerArticle(ATableSrc, n, article.Get(), masque.Get());
      if (!erreurLigne) {
        Cardinal partenaire = 0;
        for (const Cardinal candidat : FIndexTrouverArticle->TrouverNumeros_(masque.Get(), 0))
          if (FTranslateurReferences->AjouterReference(classe, n, candidat)) {
            partenaire = candidat;
            if (FAvecAutoReferencement) FNumerosArticlesTrouves.push_back(n);
            break;
          }
        if (partenaire == 0)
          erreurLigne = core::NouvelleErreur(u"Table dest : aucun article correspondant à " +
                                             StrArticle(masque.Get(), u"\r\n    ", ATableSrc));
        else if (!FAvecAutoReferencement)
          erreurLigne = ComparerContenus(ATableSrc, ATableDest, article.Get(), masque.Get(), partenaire);
      }
      core::AjouterAErreur(erreurLigne, AErreur, titre);
    }

    if (FAvecAutoReferencement && !erreurLigne) {
      FTableVerifAutoRef = nullptr;
      FAvecAutoReferencement = false;
      for (const Cardinal n : FNumerosArticlesTrouves) {
        TRef<IErreur> e = PreparerArticle(ATableSrc, n, article.Get(), masque.Get());
        Cardinal partenaire = 0;
        if (!e && !FTranslateurReferences->GetReference(classe, n, partenaire))
          e = core::NouvelleErreur(
              u"Référence non trouvée : " +
              core::FormaterMessage(u"Aucune correspondance dans la table %s n'a été trouvée pour le numéro %d",
                                    {ATableSrc.ClassName(), static_cast<core::Int64>(n)}));
        if (!e) e = ComparerContenus(ATableSrc, ATableDest, article.Get(), masque.Get(), partenaire);
        core::AjouterAErreur(e, AErreur, titre);
      }
    }
  } catch (const std::exception& e) {
    // A failure of the run itself (an index that cannot be built): one error, nothing changed.
    core::AjouterAErreur(core::NouvelleErreur(platform::U16(e.what())), AErreur, titre);
  }
  FIndexTrouverArticle = nullptr;
  FIndexComparaisonChamps.reset();
  FTableVerifAutoRef = nullptr;
}

}  // namespace compare
