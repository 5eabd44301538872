object MFicheSecuriteNet: TKxTraductionEditeur
  Header.Largeur = 6330
  Header.Hauteur = 4320
  Header.MargeEntete = 0
  Header.MargePied = 0
  TexteRiche = 
    '{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}}{\colo' +
    'rtbl ;\red0\green0\blue128;}\f0\fs20 {\b\cf1\fs24 Prot\''e9ger le' +
    ' serveur des connexions suspectes}\par Une adresse qui \''e9choue' +
    ' trop souvent \''e0 se connecter est suspendue pour la dur\''e9e i' +
    'ndiqu\''e9e : ses demandes sont refus\''e9es pendant ce temps.\par' +
    ' Les adresses privil\''e9gi\''e9es ne sont jamais suspendues : r\''' +
    'e9servez-les aux postes de l''\''e9tablissement.\par Derri\''e8re u' +
    'n serveur mandataire, d\''e9clarez-le : l''adresse r\''e9elle du cl' +
    'ient est alors lue dans les en-t\''eates qu''il transmet.\par}'
  Titre = 'S'#233'curit'#233' des connexions'
  LargeurEditeur = 422
  HauteurEditeur = 288
  Aucun.Possible = False
  Aucun.Boutons = []
  Boite.Possible = False
  Boite.Boutons = [KxBFermer]
  Information.Possible = False
  Information.Boutons = [KxBFermer]
  Confirmation.Possible = False
  Confirmation.Boutons = [KxBCancel, KxBOK]
  Aide.Possible = True
  Aide.Boutons = [KxBFermer]
  TypeCourant = KxAide
end
